#include "ui/shell/spine/BackButtonTypes.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/views/ICancelableView.h"
#include "navigation/views/IMinimizableView.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/ITransientSessionPage.h"

namespace Korvid {

BackButtonType GetBackButtonType(bool isMinimizable, bool isCancelable, int navigationLevel) {
    if (isCancelable)
        return BackButtonType::Close;
    if (navigationLevel == 1)
        return BackButtonType::None;
    if (navigationLevel == 2) {
        const bool large = Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
        return isMinimizable && !large ? BackButtonType::Minimize : BackButtonType::Close;
    }
    return BackButtonType::Back;
}

BackButtonType BackButtonTypeOf(INavigationView& view, int navigationLevel) {
    const auto* minimizable = dynamic_cast<const IMinimizableView*>(view.GetMinimizableView().get());
    const auto* session = dynamic_cast<const ITransientSessionPage*>(view.Content().get());
    const bool isCancelable = view.IsCancelableView() || dynamic_cast<const ICancelableView*>(&view) ||
                              (session && session->RunsInTransientSession());
    return GetBackButtonType(minimizable && minimizable->IsMinimizable(), isCancelable, navigationLevel);
}

} // namespace Korvid
