/*
 * Hands a container's shown, covered and closed calls on to a single receiver: the navigation
 * view, or else the page's view-model. The closed flag is shared by these calls, so after the
 * closing nothing more reaches the receiver.
 */
#include "ui/shell/containers/stack/ShellPage.h"

#include "navigation/views/INavigationView.h"

namespace Korvid {

ShellPage::ShellPage(std::shared_ptr<INavigationView> navigationView, std::shared_ptr<ObservableObject> page)
    : navigationView_(std::move(navigationView)) {
    SetPage(std::move(page));
    SetContext(Make<PageContext>());
}

IViewEvents* ShellPage::Events() const {
    if (navigationView_)
        return navigationView_.get();
    // Null when there is no page or when it does not implement IViewEvents; callers test for that
    // and then tell nobody.
    return dynamic_cast<IViewEvents*>(Page().get());
}

void ShellPage::NotifyGetVisible() {
    if (IViewEvents* events = Events(); events && !isClosed_)
        events->NotifyGetVisible();
}

Task<> ShellPage::NotifyGetHiddenAsync(bool isClose) {
    if (isClose)
        return CloseAsync();
    if (IViewEvents* events = Events(); events && !isClosed_)
        return events->NotifyGetHiddenAsync(false);
    return {};
}

Task<> ShellPage::CloseAsync() {
    // The flag goes up before the receiver is told, so a second close that arrives while the first
    // still runs finds it set and returns an empty task.
    if (std::exchange(isClosed_, true))
        return {};
    if (IViewEvents* events = Events())
        return events->NotifyGetHiddenAsync(true);
    return {};
}

void ShellPage::ReportStatusBarTextColorImpl(int color) {
    SetViewStatusBarTextColor(color == int(StatusBarTextColor::Black)   ? std::optional(StatusBarTextColor::Black)
                              : color == int(StatusBarTextColor::White) ? std::optional(StatusBarTextColor::White)
                                                                        : std::nullopt);
}

} // namespace Korvid
