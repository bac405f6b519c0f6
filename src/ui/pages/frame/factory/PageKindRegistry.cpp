/*
 * Holds two tables that the registration macros fill from static initializers: page type to model
 * maker and type test, and model class to view-model maker. UiPageFactory reads both, and a lookup
 * without a row gives null, which it answers with an error page.
 */
#include "ui/pages/frame/factory/PageKindRegistry.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/frame/IBasePageModel.h"

#include <unordered_map>

namespace Korvid {

namespace {

std::unordered_map<QString, PageKindRegistry::Kind>& Kinds() {
    // Filled while the libraries load, before the UI thread runs anything else, and only read there after.
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    // Built at the first call, so a registration works whichever source file's statics are
    // initialized first.
    static std::unordered_map<QString, PageKindRegistry::Kind> kinds;
    return kinds;
}

std::unordered_map<std::type_index, PageKindRegistry::CreateViewModel>& ViewModels() {
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static std::unordered_map<std::type_index, PageKindRegistry::CreateViewModel> viewModels;
    return viewModels;
}

} // namespace

void PageKindRegistry::AddKind(const QString& pageType, Kind kind) {
    // try_emplace leaves the first row as it is, and the failed insert becomes the exception.
    if (!Kinds().try_emplace(pageType, std::move(kind)).second)
        throw ArgumentException(Format("The page type '{}' has a model already.", pageType));
}

void PageKindRegistry::AddViewModel(std::type_index model, CreateViewModel create) {
    if (!ViewModels().try_emplace(model, std::move(create)).second)
        throw ArgumentException(Format("The page model {} has a view-model already.", model.name()));
}

const PageKindRegistry::Kind* PageKindRegistry::KindFor(const QString& pageType) {
    const auto row = Kinds().find(pageType);
    return row == Kinds().end() ? nullptr : &row->second;
}

QStringList PageKindRegistry::PageTypes() {
    QStringList pageTypes;
    for (const auto& row : Kinds())
        pageTypes.append(row.first);
    // The hash map's order is unspecified; sorting makes the list repeatable.
    pageTypes.sort();
    return pageTypes;
}

const PageKindRegistry::CreateViewModel* PageKindRegistry::ViewModelFor(const IBasePageModel& model) {
    // typeid gives the dynamic class, so a subclass of a registered model needs its own row,
    // whereas Kind::Is accepts subclasses too.
    const auto row = ViewModels().find(typeid(model));
    return row == ViewModels().end() ? nullptr : &row->second;
}

} // namespace Korvid
