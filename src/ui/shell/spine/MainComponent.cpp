#include "ui/shell/spine/MainComponent.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/shell/spine/ShellBackKeys.h"

namespace Korvid {

MainComponent::MainComponent(std::shared_ptr<MainViewModel> viewModel, Deferred<IMainViewLarge> large,
                             Deferred<IMainViewMobile> mobile, DeferredAll<IApplicationEventReceiver> receivers)
    : viewModel_(std::move(viewModel)), receivers_(std::move(receivers)) {
    if (Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop())
        view_ = large();
    else
        view_ = mobile();
    viewModel_->SetRootFrameView(view_);
    view_->SetModel(viewModel_);
    subscriptions_ += view_->ApplicationStartupFinished.Subscribe([this] { NotifyStartupFinished(); });
    Service::Navigation->RegisterNavigationExtension(viewModel_);
    backKeys_ = std::make_shared<ShellBackKeys>(view_);
    Service::Navigation->RegisterBackKeyHandler(backKeys_);
}

MainComponent::~MainComponent() = default;

std::shared_ptr<ObservableObject> MainComponent::View() {
    thread_.Check();
    return view_->View();
}

void MainComponent::NotifyStartupFinished() {
    thread_.Check();
    // Each receiver goes its own way; one that fails does not hold up the others.
    for (const std::shared_ptr<IApplicationEventReceiver>& receiver : receivers_()) {
        try {
            Detach(receiver->NotifyApplicationStartupFinishedAsync());
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"A receiver failed at the end of start-up."_s);
        }
    }
}

} // namespace Korvid
