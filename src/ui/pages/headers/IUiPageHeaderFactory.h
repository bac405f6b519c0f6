#pragma once

#include <memory>

namespace Korvid {

class HeaderViewModelBase;
class IBasePageModel;
class IJsObject;
class IPageHeaderModel;

/// Turns a page's script header into a header model, and a header model into its view-model. Reached through
/// Service::UiPageHeaderFactory. UI thread.
class IUiPageHeaderFactory {
public:
    virtual ~IUiPageHeaderFactory() = default;

    /// `current` updated in place when the header keeps its kind, else a new model for `page`. Throws
    /// JsApiInvalidUsageException for a missing header or an unknown "type", and whatever the model's update throws.
    virtual std::shared_ptr<IPageHeaderModel>
    CreateOrUpdatePageHeaderModel(std::shared_ptr<IPageHeaderModel> current, const std::shared_ptr<IJsObject>& header,
                                  const std::shared_ptr<IBasePageModel>& page) = 0;
    /// One view-model per live model, so a page that keeps its model keeps its view; null, with an Error line, for a
    /// kind of model that has none.
    virtual std::shared_ptr<HeaderViewModelBase>
    GetPageHeaderViewModel(const std::shared_ptr<IPageHeaderModel>& model) = 0;
};

} // namespace Korvid
