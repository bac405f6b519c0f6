#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/theme/overlays/PageSettings.h"

#include <memory>
#include <vector>

class QQuickItem;

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class KeepScreenOn;
class ModalPage;
class PopupManager;
class PopupViewModel;
class RootView;

struct ModalPushOptions {
    /// The push ends only when the page counts as closed.
    bool WaitForClose = false;
    bool Animate = true;
    PageSettings Settings;
};

/// Shows modal pages and popups above the root view, and gives them the back and menu buttons first. `App` owns it and
/// publishes it as `Service::NavigationHelper`. Belongs to the UI thread.
///
/// A page is any view-model with a registered view; its views are destroyed when it is popped. Pushes and pops run one
/// at a time in the order of their calls, and nothing is shown before the root view has appeared.
class NavigationHelper : public LifetimeBound {
public:
    using PagePtr = std::shared_ptr<ObservableObject>;

    NavigationHelper();
    ~NavigationHelper();

    void RegisterRoot(QQuickItem& root);
    /// Makes pushes wait for the next root.
    void Reset();
    /// For when the window goes: cancels whoever waits for a page or popup, which may be what keeps this alive.
    void Shutdown();

    /// The topmost modal page; null while the root view is uncovered.
    PagePtr CurrentPage() const;
    PageSettings CurrentPageSettings() const;
    /// The general orientation of the window's screen area: portrait where it is compact, otherwise landscape.
    static Orientation CurrentDeviceOrientation();
    /// Throws InvalidOperationException for a page without a view.
    Task<> PushModalAsync(PagePtr page, ModalPushOptions options = {});
    /// Gives the popped page. Popping without one is a programming error, which is logged.
    Task<PagePtr> PopModalAsync(bool animated = true);
    /// For a page that closes itself: it need not be the topmost, and closing twice is harmless.
    Task<> CloseModalAsync(PagePtr page, bool animated = true);

    /// Null when none is open.
    std::shared_ptr<PopupViewModel> CurrentPopup() const;
    /// Closes the topmost popup, if any.
    Task<> ClosePopupAsync(bool waitForClose);
    /// Ends when the popup that was closed last has left the screen.
    Task<> WaitForPopupCloseAsync() const {
        thread_.Check();
        return popupCloseTask_;
    }

    /// False leaves the button to the navigation.
    bool HandleBackButtonPress();
    bool HandleMenuButtonPress();

private:
    friend PopupViewModel;

    Task<> ShowPopupAsync(std::shared_ptr<PopupViewModel> popup, bool waitForClose);
    Task<> ClosePopupAsync(std::shared_ptr<PopupViewModel> popup);

    /// Puts the page on the stack and ends once it has risen.
    Task<> AddAsync(std::shared_ptr<ModalPage> entry, bool animate);
    /// Hidden until `before`, the rise of the page beneath, has ended.
    Task<> RiseAsync(std::shared_ptr<ModalPage> entry, Task<> before, bool animate, std::weak_ptr<const void> window);
    /// Takes the page off the stack at once; the task ends once its view has left.
    Task<> Remove(std::shared_ptr<ModalPage> entry, bool animate);
    void ApplyPageSettings();

    std::unique_ptr<RootView> root_;
    std::unique_ptr<PopupManager> popups_;
    Task<> popupCloseTask_;
    /// Orders the changes of the stack, each held until the stack stands in its new order, not through a rise or fade.
    AsyncMutex modalMutex_;
    /// The rise of the page pushed last, which the next page waits for before it rises.
    Task<> rising_;
    std::vector<std::shared_ptr<ModalPage>> pages_;
    std::unique_ptr<KeepScreenOn> screenAwake_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
