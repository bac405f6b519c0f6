#pragma once

#include "framework/tasks/BackgroundTaskQueue.h"
#include "platform/http/HttpSession.h"

namespace Korvid {

/// The "http" thread and the session that lives on it, shared by the provider and its clients. Any thread. Destroying
/// it cancels what is still running.
class HttpThread {
public:
    HttpThread(std::shared_ptr<CookieContainer> cookies, std::shared_ptr<CertificatePolicy> certificates)
        : session_(std::make_unique<HttpSession>(std::move(cookies), std::move(certificates))) {}

    ~HttpThread() {
        queue_.GetExecutor()->Post([session = std::move(session_)]() mutable { session.reset(); });
    }

    /// Queues `function`, which takes the session.
    template <class Function>
    auto RunAsync(Function function) {
        return queue_.GetExecutor()->RunAsync(
            [session = session_.get(), function = std::move(function)] { return function(*session); });
    }

private:
    std::unique_ptr<HttpSession> session_;
    BackgroundTaskQueue queue_{u"http"_s};
};

} // namespace Korvid
