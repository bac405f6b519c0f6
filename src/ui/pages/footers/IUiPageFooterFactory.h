#pragma once

#include "scripting/objects/FromScript.h"
#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"
#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"
#include "ui/pages/footers/navigation/NavigationFooterModel.h"
#include "ui/pages/footers/simple/SimpleFooterModel.h"

#include <memory>
#include <variant>

namespace Korvid {

class IPageFooterModel;
class IPageFooterViewModel;

/// A page's script footer of any kind, or none (monostate), read whole: applying it never fails, so that a page can
/// read everything it updates before it changes any of it.
using PageFooterDefinition =
    std::variant<std::monostate, ActionMenuPageFooterModel::Definition, ActionFooterSmallModel::Definition,
                 NavigationFooterModel::Definition, SimpleFooterModel::Definition>;

/// Turns a script's page footer into a model, and a footer model into its view-model. Reached through
/// Service::UiPageFooterFactory. Belongs to the UI thread.
class IUiPageFooterFactory {
public:
    virtual ~IUiPageFooterFactory() = default;

    /// A snapshot of the script's footer object (null for none), read whole. Throws JsApiInvalidUsageException for a
    /// footer that cannot be applied.
    virtual PageFooterDefinition ReadPageFooter(const JsObjectPtr& footer) = 0;
    /// The page's footer model: `current`, updated in place, while it is of the same kind; a new model otherwise.
    virtual std::shared_ptr<IPageFooterModel> ApplyPageFooter(std::shared_ptr<IPageFooterModel> current,
                                                              const PageFooterDefinition& definition) = 0;
    /// Both at once.
    std::shared_ptr<IPageFooterModel> CreateOrUpdatePageFooterModel(std::shared_ptr<IPageFooterModel> current,
                                                                    const JsObjectPtr& footer) {
        return ApplyPageFooter(std::move(current), ReadPageFooter(footer));
    }
    /// The cached view-model of the footer model. A page without a footer model, or with one of no footer kind
    /// (logged), gets the shared empty footer's.
    virtual std::shared_ptr<IPageFooterViewModel> GetViewModel(const std::shared_ptr<IPageFooterModel>& model) = 0;
};

} // namespace Korvid
