/*
 * Keeps two tables, from keyword to model maker and from model class to view-model maker. The
 * registration macros fill them from static initialisers in the elements' own files, and the
 * factory reads them afterwards. Both are reached only through functions that check the calling
 * thread.
 */
#include "ui/elements/factory/ElementRegistry.h"

#include "framework/errors/Exception.h"
#include "framework/support/TypeName.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/elements/base/ElementModelBase.h"

#include <unordered_map>

namespace Korvid {

namespace {

// The map is a local static, made on first call, so a registration finds it ready whatever the
// order in which the files' statics are initialised.
std::unordered_map<QString, ElementRegistry::CreateModel>& KeywordRows() {
    // Filled while the libraries load, before the UI thread runs anything else, and only read there after.
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static std::unordered_map<QString, ElementRegistry::CreateModel> keywords;
    return keywords;
}

std::unordered_map<std::type_index, ElementRegistry::CreateViewModel>& ViewModels() {
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static std::unordered_map<std::type_index, ElementRegistry::CreateViewModel> viewModels;
    return viewModels;
}

} // namespace

void ElementRegistry::AddKeyword(const QString& keyword, CreateModel create) {
    // The first row stays and the second throws. From a static initialiser nothing can catch that,
    // so a duplicate ends the program as it loads.
    if (!KeywordRows().try_emplace(keyword, std::move(create)).second)
        throw ArgumentException(Format("The element keyword '{}' has a model already.", keyword));
}

void ElementRegistry::AddViewModel(std::type_index model, CreateViewModel create) {
    if (!ViewModels().try_emplace(model, std::move(create)).second)
        throw ArgumentException(Format("The model {} has a view-model already.", model.name()));
}

const ElementRegistry::CreateModel* ElementRegistry::ModelFor(const QString& keyword) {
    const auto row = KeywordRows().find(keyword);
    // The pointer stays good when rows are added later, since an unordered_map does not move its
    // elements on a rehash, and no row is removed here.
    return row == KeywordRows().end() ? nullptr : &row->second;
}

QStringList ElementRegistry::Keywords() {
    QStringList keywords;
    for (const auto& row : KeywordRows())
        keywords.append(row.first);
    // The map's own order is unspecified; sorting makes the list the same from run to run.
    keywords.sort();
    return keywords;
}

const ElementRegistry::CreateViewModel* ElementRegistry::ViewModelFor(const ElementModelBase& model) {
    // The lookup uses the object's own class at run time, not ElementModelBase, so a derived model
    // needs a row of its own.
    const auto row = ViewModels().find(typeid(model));
    return row == ViewModels().end() ? nullptr : &row->second;
}

} // namespace Korvid
