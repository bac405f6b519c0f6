#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/components/ComponentConstructor.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/shell/spine/IMainComponent.h"
#include "ui/shell/spine/IMainView.h"

namespace Korvid {

class MainViewModel;
class ShellBackKeys;

/// The application's main page: the root frame that suits the device, chosen once, joined to the main view-model.
/// The frame's first appearance is told to every application event receiver as the end of start-up. Belongs to the
/// UI thread.
class MainComponent final : public IMainComponent {
public:
    /// Creates only the frame that the device configuration asks for, and registers the view-model and the back keys
    /// with the navigation. Throws InvalidOperationException while either service is missing from the locator.
    MainComponent(std::shared_ptr<MainViewModel> viewModel, Deferred<IMainViewLarge> large,
                  Deferred<IMainViewMobile> mobile, DeferredAll<IApplicationEventReceiver> receivers);
    ~MainComponent() override;

    std::shared_ptr<ObservableObject> View() override;
    const std::shared_ptr<IMainView>& Frame() const { return view_; }

private:
    void NotifyStartupFinished();

    const std::shared_ptr<MainViewModel> viewModel_;
    const DeferredAll<IApplicationEventReceiver> receivers_;
    std::shared_ptr<IMainView> view_;
    /// The navigation holds it weakly.
    std::shared_ptr<ShellBackKeys> backKeys_;
    Subscriptions subscriptions_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
