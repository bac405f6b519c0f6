#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "script_api/network/IWebServiceProvider.h"

#include <chrono>
#include <mutex>

namespace Korvid {

class IViewServices;
class WebServiceViewModel;

/// Shows one loading overlay over the web-service calls that run at a time. Any thread; the overlay itself lives on
/// the UI thread.
///
/// An overlay stays at least MinimumVisibleTime, so that a quick call does not flicker. A show request that comes
/// while an overlay closes gets an overlay of its own.
class WebServiceProvider final : public IWebServiceProvider {
public:
    static constexpr std::chrono::milliseconds MinimumVisibleTime{1000};

    explicit WebServiceProvider(std::shared_ptr<IViewServices> views);

    Task<> ShowLoadingScreenAsync(CancellationSource source) override;
    Task<> CloseLoadingScreenAsync() override;

private:
    struct Showing {
        /// Opened once the overlay has been visible long enough, or could not be shown: never left closed.
        TaskCompletionSource<> Gate;
        std::shared_ptr<WebServiceViewModel> Popup;
    };

    static Task<> ShowAsync(std::shared_ptr<Showing> showing, CancellationSource source);

    const std::shared_ptr<IViewServices> views_;
    std::mutex mutex_;
    std::shared_ptr<Showing> current_;
};

} // namespace Korvid
