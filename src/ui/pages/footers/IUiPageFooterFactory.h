#pragma once

#include "scripting/objects/FromScript.h"

#include <memory>

namespace Korvid {

class IPageFooterModel;
class IPageFooterViewModel;

/// Turns a script's page footer into a model, and a footer model into its view-model. Reached through
/// Service::UiPageFooterFactory. Belongs to the UI thread.
class IUiPageFooterFactory {
public:
    virtual ~IUiPageFooterFactory() = default;

    /// The page's footer model for a snapshot of the script's footer object (null for none): `current`, updated in
    /// place, while it is of the same kind; a new model otherwise. Throws JsApiInvalidUsageException for a footer
    /// that cannot be applied.
    virtual std::shared_ptr<IPageFooterModel> CreateOrUpdatePageFooterModel(std::shared_ptr<IPageFooterModel> current,
                                                                            const JsObjectPtr& footer) = 0;
    /// The cached view-model of the footer model. A page without a footer model, or with one of no footer kind
    /// (logged), gets the shared empty footer's.
    virtual std::shared_ptr<IPageFooterViewModel> GetViewModel(const std::shared_ptr<IPageFooterModel>& model) = 0;
};

} // namespace Korvid
