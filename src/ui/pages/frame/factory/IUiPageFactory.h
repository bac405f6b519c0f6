#pragma once

#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/FromScript.h"

#include <exception>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class IBasePageModel;
class ICustomPageModel;

/// Turns a page structure's `type` into a page model of that kind, and a page model into its view-model; the view
/// registry finds the view. Unknown kinds give the error page. Reached as Service::UiPageFactory. UI thread.
class IUiPageFactory {
public:
    virtual ~IUiPageFactory() = default;

    /// A new model of the kind, which has not seen the structure yet; the host hands it over with UpdateAsync. An
    /// unknown kind gives the error page's model.
    virtual std::shared_ptr<IBasePageModel> GetModel(const QString& pageType, JsObjectPtr intrinsicPageStructure,
                                                     const std::shared_ptr<ICustomPageModel>& host,
                                                     const NavigationUri& navigationUri) = 0;
    /// The error page for a failure, with its message as the code.
    virtual std::shared_ptr<IBasePageModel> GetErrorPageModel(const std::exception_ptr& error) = 0;
    /// Whether a structure of this `type` updates the model in place; never for the error page.
    virtual bool IsSamePageType(const QString& pageType, const std::shared_ptr<IBasePageModel>& model) const = 0;
    /// The view-model of the model's kind; that of an error page for a model without one, null for none. `owner`
    /// is the view-model of the page's host.
    virtual std::shared_ptr<Quillmark::ObservableObject>
    GetPageViewModel(const std::shared_ptr<Quillmark::ObservableObject>& owner,
                     const std::shared_ptr<IBasePageModel>& model) = 0;
};

} // namespace Korvid
