#pragma once

#include "support/core/Await.h"
#include "ui/web/HybridWebView.h"

#include <QDeadlineTimer>

#include <memory>

namespace Korvid {

/// Runs the event loop until the browser has painted the page that `view` shows. It drops a tap that comes before,
/// which no user could give; and a busy machine may run the page's scripts well before it paints.
///
/// It may start while the view's first page still loads. A script injected then runs in the document that goes, or
/// before the bridge is there, and is lost: so the watch is injected again until a page with the bridge takes it, once
/// per document. While a page replaces one that has loaded, wait for that load first: the old page would answer.
inline void WaitUntilPainted(HybridWebView& view, std::source_location where = std::source_location::current()) {
    // A name of its own, so that neither an earlier watch of the same document nor a late answer to it counts.
    static int watches = 0;
    const QString name = u"painted%1"_s.arg(++watches);
    const auto painted = std::make_shared<bool>(false);
    view.Bridge().RegisterCallback(name, [painted](const QString&) { *painted = true; });
    const QString watch = uR"(if (typeof Native === 'function' && window.tambrelPaintWatch !== '%1') {
        window.tambrelPaintWatch = '%1';
        new PerformanceObserver((_, observer) => { observer.disconnect(); Native('%1'); })
            .observe({ type: 'paint', buffered: true });
    })"_s.arg(name);
    // Often enough not to slow the wait down, and seldom enough not to flood a loading page.
    constexpr std::chrono::milliseconds Retry{25};
    QDeadlineTimer nextWatch(0);
    WaitUntil(
        [&] {
            if (nextWatch.hasExpired()) {
                view.InjectJavaScript(watch);
                nextWatch.setRemainingTime(Retry);
            }
            return *painted;
        },
        TestPatience, where);
    view.Bridge().RemoveCallback(name);
}

} // namespace Korvid
