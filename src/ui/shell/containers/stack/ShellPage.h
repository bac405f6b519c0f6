#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/pages/frame/IBasePageViewModel.h"
#include "ui/shell/containers/animations/AnimatedElement.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {

class INavigationView;
class IViewEvents;

/// One view in a page container: what is shown, what its page inherits, and how it stands in its transition. The
/// shell tells the page when it is shown, covered and closed; it is closed once, however often that is asked.
/// Belongs to the UI thread.
class ShellPage : public AnimatedElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The view-model whose registered view is shown.
    STORED_OBJECT(ObservableObject, Page)
    STORED_OBJECT(PageContext, Context)
    /// The shown view's automation id.
    STORED_PROPERTY(QString, AutomationId)
    /// A page above lies opaque over all of it: it is neither drawn nor reached by the keyboard.
    STORED_PROPERTY(bool, IsCovered)
    /// The status-bar text colour set on this page itself, which goes before what its view asks for.
    STORED_VALUE(std::optional<Korvid::StatusBarTextColor>, OwnStatusBarTextColor)
    /// What the shown view asks for (`StatusBar.textColor` on it or the views it shows), as its view reports it.
    STORED_VALUE(std::optional<Korvid::StatusBarTextColor>, ViewStatusBarTextColor)

public:
    /// `navigationView` is told what happens to the page; without one, the view-model is, when it can hear it.
    ShellPage(std::shared_ptr<INavigationView> navigationView, std::shared_ptr<ObservableObject> page);
    /// A page without navigation, such as a native view.
    explicit ShellPage(std::shared_ptr<ObservableObject> page) : ShellPage(nullptr, std::move(page)) {}

    /// Null for a page without navigation.
    const std::shared_ptr<INavigationView>& NavigationView() const { return navigationView_; }

    virtual void NotifyGetVisible();
    /// Covered (`isClose` false) or closed for good. Nothing is told after the page was closed.
    virtual Task<> NotifyGetHiddenAsync(bool isClose);
    /// Tells the page once that it is closed; later calls end at once.
    Task<> CloseAsync();
    bool IsClosed() const { return isClosed_; }

    /// Its own colour, else its view's; nothing when neither asks.
    std::optional<Korvid::StatusBarTextColor> EffectiveStatusBarTextColor() const {
        return OwnStatusBarTextColor() ? OwnStatusBarTextColor() : ViewStatusBarTextColor();
    }
    /// The view tells a value of StatusBarTextColor, or -1 for none.
    VIEW_INVOKABLE(void, ReportStatusBarTextColor, (int color), ReportStatusBarTextColorImpl(color))
    void ReportStatusBarTextColorImpl(int color);

private:
    IViewEvents* Events() const;

    const std::shared_ptr<INavigationView> navigationView_;
    bool isClosed_ = false;
};

} // namespace Korvid
