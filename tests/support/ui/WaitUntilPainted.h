#pragma once

#include "support/core/Await.h"
#include "ui/web/HybridWebView.h"

#include <memory>

namespace Korvid {

/// Runs the event loop until the browser has painted the page that `view` shows. It drops a tap that comes before,
/// which no user could give; and a busy machine may run the page's scripts well before it paints. Call it once the
/// page has loaded: a script injected before then is lost.
inline void WaitUntilPainted(HybridWebView& view, std::source_location where = std::source_location::current()) {
    const auto painted = std::make_shared<bool>(false);
    view.Bridge().RegisterCallback(u"painted"_s, [painted](const QString&) { *painted = true; });
    view.InjectJavaScript(u"new PerformanceObserver((_, observer) => { observer.disconnect(); Native('painted'); })"
                          ".observe({ type: 'paint', buffered: true });"_s);
    WaitUntil([&] { return *painted; }, TestPatience, where);
    view.Bridge().RemoveCallback(u"painted"_s);
}

} // namespace Korvid
