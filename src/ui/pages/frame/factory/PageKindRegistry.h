#pragma once

#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/FromScript.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <functional>
#include <typeindex>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class IBasePageModel;

/// Knows, for each page type of the scripts ("detailsPage", ...), which model it makes and which models are of it, and
/// for each page model which view-model shows it; the ViewRegistry knows the view. Filled while the libraries load,
/// read on the UI thread.
class PageKindRegistry {
public:
    /// A new model from the structure (a snapshot), which it has not applied yet.
    using CreateModel =
        std::function<std::shared_ptr<IBasePageModel>(const JsObjectPtr& structure, const NavigationUri& uri)>;
    using IsOfKind = std::function<bool(const IBasePageModel& model)>;
    /// `owner` is the view-model of the page's host.
    using CreateViewModel = std::function<std::shared_ptr<Quillmark::ObservableObject>(
        const std::shared_ptr<Quillmark::ObservableObject>& owner, const std::shared_ptr<IBasePageModel>& model)>;

    struct Kind {
        CreateModel Create;
        IsOfKind Is;
    };

    /// Throws ArgumentException for a page type or a model that has a row already.
    static void AddKind(const QString& pageType, Kind kind);
    static void AddViewModel(std::type_index model, CreateViewModel create);

    /// Null for a page type without a row; the match is exact.
    static const Kind* KindFor(const QString& pageType);
    /// Every page type with a row, sorted.
    static QStringList PageTypes();
    /// Null for a model whose own class has no row.
    static const CreateViewModel* ViewModelFor(const IBasePageModel& model);
};

} // namespace Korvid

/// One page kind, in a .cpp file of its folder, outside any function: its page type, model, view-model and view.
///
///     REGISTER_PAGE_KIND("detailsPage", DetailsPageModel, DetailsPageViewModel, "Tambrel.Pages", "DetailsPage");
///
/// The model takes (structure, navigation URI); the view-model (owner, model).
#define REGISTER_PAGE_KIND(pageType, Model, ViewModel, ...)                                                            \
    [[maybe_unused]] static const bool KORVID_VIEW_ROW(__COUNTER__) =                                                  \
        (::Korvid::PageKindRegistry::AddKind(                                                                          \
             pageType,                                                                                                 \
             {.Create = [](const ::Korvid::JsObjectPtr& structure, const ::Korvid::NavigationUri& uri)                 \
                  -> std::shared_ptr<::Korvid::IBasePageModel> { return ::Quillmark::Make<Model>(*structure, uri); },  \
              .Is =                                                                                                    \
                  [](const ::Korvid::IBasePageModel& model) {                                                          \
                      return dynamic_cast<const Model*>(&model) != nullptr;                                            \
                  }}),                                                                                                 \
         true);                                                                                                        \
    REGISTER_PAGE_VIEW_MODEL(Model, ViewModel, __VA_ARGS__)

/// The view-model and view of a page model that no page type makes, such as the error page's.
#define REGISTER_PAGE_VIEW_MODEL(Model, ViewModel, ...)                                                                \
    [[maybe_unused]] static const bool KORVID_VIEW_ROW(__COUNTER__) =                                                  \
        (::Korvid::PageKindRegistry::AddViewModel(typeid(Model),                                                       \
                                                  [](const std::shared_ptr<::Quillmark::ObservableObject>& owner,      \
                                                     const std::shared_ptr<::Korvid::IBasePageModel>& model)           \
                                                      -> std::shared_ptr<::Quillmark::ObservableObject> {              \
                                                      return ::Quillmark::Make<ViewModel>(                             \
                                                          owner, std::static_pointer_cast<Model>(model));              \
                                                  }),                                                                  \
         true);                                                                                                        \
    REGISTER_VIEW(ViewModel, __VA_ARGS__)
