#include "ui/controls/header/BackCommand.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/PageContext.h"
#include "ui/theme/icons/IconUtils.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {
namespace {

Task<> LeaveAsync(std::shared_ptr<PageContext> page, bool isModal) {
    if (!co_await page->MayCloseAsync())
        co_return;
    if (isModal)
        co_await Service::NavigationHelper->PopModalAsync();
    else
        co_await Service::Navigation->GoBackAsync(/*doCloseMinimizableView=*/false, /*doNotifyShown=*/true);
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
