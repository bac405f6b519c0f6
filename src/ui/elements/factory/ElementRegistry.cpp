#include "ui/elements/factory/ElementRegistry.h"

#include "framework/errors/Exception.h"
#include "framework/support/TypeName.h"
#include "ui/elements/base/ElementModelBase.h"

#include <unordered_map>

namespace Korvid {

namespace {

std::unordered_map<QString, ElementRegistry::CreateModel>& Keywords() {
    static std::unordered_map<QString, ElementRegistry::CreateModel> keywords;
    return keywords;
}

std::unordered_map<std::type_index, ElementRegistry::CreateViewModel>& ViewModels() {
    static std::unordered_map<std::type_index, ElementRegistry::CreateViewModel> viewModels;
    return viewModels;
}

} // namespace

void ElementRegistry::AddKeyword(const QString& keyword, CreateModel create) {
    if (!Keywords().try_emplace(keyword, std::move(create)).second)
        throw ArgumentException(Format("The element keyword '{}' has a model already.", keyword));
}

void ElementRegistry::AddViewModel(std::type_index model, CreateViewModel create) {
    if (!ViewModels().try_emplace(model, std::move(create)).second)
        throw ArgumentException(Format("The model {} has a view-model already.", model.name()));
}

const ElementRegistry::CreateModel* ElementRegistry::ModelFor(const QString& keyword) {
    const auto row = Keywords().find(keyword);
    return row == Keywords().end() ? nullptr : &row->second;
}

const ElementRegistry::CreateViewModel* ElementRegistry::ViewModelFor(const ElementModelBase& model) {
    const auto row = ViewModels().find(typeid(model));
    return row == ViewModels().end() ? nullptr : &row->second;
}

} // namespace Korvid
