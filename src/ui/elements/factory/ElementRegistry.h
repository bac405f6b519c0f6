#pragma once

#include "framework/observables/ObservableObject.h"
#include "scripting/objects/FromScript.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <functional>
#include <typeindex>

namespace Korvid {

class ElementModelBase;
class ICustomElementModel;

/// Knows, for each element keyword of the scripts, which model it makes, and for each model which view-model shows
/// it; the ViewRegistry knows the view. It is filled while the libraries load, and read on the UI thread.
class ElementRegistry {
public:
    /// A new model that has not seen its props yet; the slot applies them with Update.
    using CreateModel = std::function<std::shared_ptr<ElementModelBase>()>;
    using CreateViewModel = std::function<std::shared_ptr<ObservableObject>(std::shared_ptr<ICustomElementModel>,
                                                                            std::shared_ptr<ElementModelBase>)>;

    /// Throws ArgumentException if the keyword or the model has a row already.
    static void AddKeyword(const QString& keyword, CreateModel create);
    static void AddViewModel(std::type_index model, CreateViewModel create);

    /// Null for a keyword without a row. The match is exact.
    static const CreateModel* ModelFor(const QString& keyword);
    /// Every keyword with a row, sorted.
    static QStringList Keywords();
    /// Null for a model whose own class has no row; a base class's row does not count.
    static const CreateViewModel* ViewModelFor(const ElementModelBase& model);
};

} // namespace Korvid

/// One element, in a .cpp file of its folder, outside any function: its keyword, its model, its view-model and view.
///
///     REGISTER_ELEMENT("itemElement", ItemElementModel, ItemElementViewModel, "Tambrel.Elements", "ItemElementView");
///
/// The model is default-constructible; the view-model takes (slot, model).
#define REGISTER_ELEMENT(keyword, Model, ViewModel, ...)                                                               \
    REGISTER_ELEMENT_KEYWORD(keyword, [] { return ::Quillmark::Make<Model>(); });                                      \
    REGISTER_ELEMENT_VIEW_MODEL(Model, ViewModel, __VA_ARGS__)

/// A further keyword of a model, made by an expression such as a lambda that sets a flag.
#define REGISTER_ELEMENT_KEYWORD(keyword, ...)                                                                         \
    [[maybe_unused]] static const bool KORVID_VIEW_ROW(__COUNTER__) =                                                  \
        (::Korvid::ElementRegistry::AddKeyword(keyword, __VA_ARGS__), true)

/// The view-model and view of a model that is made by code rather than by a keyword.
#define REGISTER_ELEMENT_VIEW_MODEL(Model, ViewModel, ...)                                                             \
    [[maybe_unused]] static const bool KORVID_VIEW_ROW(__COUNTER__) =                                                  \
        (::Korvid::ElementRegistry::AddViewModel(                                                                      \
             typeid(Model),                                                                                            \
             [](std::shared_ptr<::Korvid::ICustomElementModel> slot,                                                   \
                std::shared_ptr<::Korvid::ElementModelBase> model) -> std::shared_ptr<ObservableObject> {              \
                 return ::Quillmark::Make<ViewModel>(std::move(slot), std::static_pointer_cast<Model>(model));         \
             }),                                                                                                       \
         true);                                                                                                        \
    REGISTER_VIEW(ViewModel, __VA_ARGS__)
