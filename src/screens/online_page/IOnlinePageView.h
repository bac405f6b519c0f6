#pragma once

#include "framework/tasks/Task.h"

#include <QList>
#include <QUrl>

namespace Korvid {

/// What an online page's view-model asks of the web view that shows the page. UI thread.
class IOnlinePageView {
public:
    virtual ~IOnlinePageView() = default;

    virtual void Reload() = 0;
    virtual void Load(const QUrl& uri) = 0;
    /// True when the view had a page to go to.
    virtual bool GoBack() = 0;
    virtual bool GoForward() = 0;

    /// Every address the view set out to load since its last load ended, oldest first: the chain that led to it.
    virtual QList<QUrl>& NavigationRedirectHistory() = 0;
    /// While true, completed loads keep the history: a sign-in that renews the session is under way.
    virtual bool WaitForClearRedirectHistory() const = 0;
    virtual void SetWaitForClearRedirectHistory(bool wait) = 0;
};

} // namespace Korvid
