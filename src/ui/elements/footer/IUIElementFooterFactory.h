#pragma once

#include "foundation/values/Value.h"
#include "ui/elements/footer/IFooterModel.h"

namespace Korvid {

/// Turns an element's `footer` object into the footer model of the kind its `type` names, and gives each footer model
/// its view-model. Reached as Service::UiElementFooterFactory. For the UI thread.
class IUIElementFooterFactory {
public:
    virtual ~IUIElementFooterFactory() = default;

    /// `current` updated when `type` names its kind, else a new model. Throws JsApiInvalidUsageException for a
    /// keyword that names no footer.
    virtual std::shared_ptr<IFooterModel> CreateOrUpdate(std::shared_ptr<IFooterModel> current, const QString& type,
                                                         const IJsObject& props) = 0;

    /// One view-model per live footer model; null for null and for a kind that has none.
    virtual std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<IFooterModel>& model) = 0;
};

} // namespace Korvid
