#include "ui/controls/header/BackCommand.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/PageContext.h"
#include "ui/theme/icons/IconUtils.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {
namespace {

// The close guard may ask the user first. What is on top meanwhile may have changed, and the button leaves only the
// page that was on top when it was pressed.
Task<> LeaveAsync(std::shared_ptr<PageContext> page, bool isModal) {
    if (isModal) {
        const NavigationHelper::PagePtr modal = Service::NavigationHelper->CurrentPage();
        if (co_await page->MayCloseAsync() && modal)
            co_await Service::NavigationHelper->CloseModalAsync(modal);
        co_return;
    }
    const std::optional<NavigationUri> pressedOn = Service::Navigation->GetCurrentNavigationUri();
    if (co_await page->MayCloseAsync() && pressedOn)
        co_await Service::Navigation->GoBackFromAsync(*pressedOn, /*doCloseMinimizableView=*/false,
                                                      /*doNotifyShown=*/true);
}

} // namespace

QString BackCommand::IconOfImpl(int buttonType) const {
    QString icon;
    RunForView("iconOf", [&] { icon = IconUtils::GetBackButtonImage(BackButtonType(buttonType)); });
    return icon;
}

Task<> BackCommand::RunAsync(QQuickItem& button) {
    return LeaveAsync(PageContext::Of(button), isNativeNavigation_);
}

} // namespace Korvid
