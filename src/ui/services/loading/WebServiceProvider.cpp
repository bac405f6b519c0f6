/*
 * Shows and closes the loading overlay through a Showing record that both sides share. A show
 * request stores the record in current_ and starts the work without waiting for it; a close
 * request takes the record out, waits at its Gate until ShowAsync is through, and then closes the
 * popup.
 */
#include "ui/services/loading/WebServiceProvider.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "navigation/IViewServices.h"
#include "ui/services/loading/WebServiceViewModel.h"

namespace Korvid {

WebServiceProvider::WebServiceProvider(std::shared_ptr<IViewServices> views) : views_(std::move(views)) {}

Task<> WebServiceProvider::ShowLoadingScreenAsync(CancellationSource source) {
    std::shared_ptr<Showing> showing;
    {
        const std::scoped_lock lock(mutex_);
        if (current_)
            return {};
        current_ = showing = std::make_shared<Showing>();
    }
    try {
        views_->BeginRunOnUiThread([showing, source] { return ShowAsync(showing, source); });
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The loading overlay could not be shown."_s);
        // ShowAsync may not have run then, and a close would wait at the gate for ever.
        showing->Gate.TrySetCompleted();
    }
    return {};
}

Task<> WebServiceProvider::ShowAsync(std::shared_ptr<Showing> showing, CancellationSource source) {
    try {
        showing->Popup = Make<WebServiceViewModel>(source);
        co_await showing->Popup->ShowAsync();
        co_await Delay(MinimumVisibleTime);
        showing->Popup->SetIsSpinning(false);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The loading overlay could not be shown."_s);
    }
    showing->Gate.TrySetCompleted();
}

Task<> WebServiceProvider::CloseLoadingScreenAsync() {
    std::shared_ptr<Showing> showing;
    {
        const std::scoped_lock lock(mutex_);
        // Taken out before the wait, so that a show request meanwhile finds current_ empty and a
        // second close returns at once.
        showing = std::exchange(current_, nullptr);
    }
    if (!showing)
        co_return;
    co_await showing->Gate.GetTask();
    // Read after the gate, as ShowAsync sets Popup before opening it; null means that no overlay
    // was created.
    if (const std::shared_ptr<WebServiceViewModel> popup = showing->Popup)
        co_await views_->RunOnUiThreadAsync([popup] { return popup->CloseAsync(); });
}

} // namespace Korvid
