/*
 * Queues application links and opens them one after another. `Start` turns each URI into a pending
 * entry that holds either a target or a refusal. The loop in `FollowAsync` empties the queue,
 * started by a new link while the application is ready, or by the readiness change when links came
 * first.
 */
#include "ui/shell/links/UriSchemeProtocolTambrel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "ui/shell/links/IApplicationLinkReadiness.h"
#include "ui/shell/links/UriSchemeProtocolUtility.h"

namespace Korvid {

UriSchemeProtocolTambrel::UriSchemeProtocolTambrel(std::shared_ptr<IApplicationLinkReadiness> readiness)
    : readiness_(std::move(readiness)) {
    subscriptions_ += readiness_->ReadyChanged.Subscribe([this](bool isReady) {
        if (isReady)
            FollowPendingLinks();
    });
}

QString UriSchemeProtocolTambrel::Scheme() const {
    return QString::fromLatin1(UriSchemeProtocolUtility::Tambrel);
}

void UriSchemeProtocolTambrel::Start(const QString& uri) {
    thread_.Check();
    try {
        NavigationUri target(uri);
        if (target.Action() == NavigationPageType::OnlinePage)
            throw InvalidOperationException(
                Format("An application link may not open a web page: {}", Excerpt(target.ToString())));
        pending_ += PendingLink{.Target = std::move(target)};
    } catch (...) {
        Log::LogWarn("The application link cannot be followed: {}", Describe(std::current_exception()));
        // Told in its turn, once a page can show it.
        pending_ += PendingLink{.Refusal = std::current_exception()};
    }
    if (readiness_->IsReady())
        FollowPendingLinks();
    else
        Log::LogInfo("The application link waits for the sign-in");
}

void UriSchemeProtocolTambrel::FollowPendingLinks() {
    thread_.Check();
    // While the loop is suspended in link A's navigation, a new link B is only appended; the loop
    // finds it when it checks the queue again after A.
    if (!isFollowing_)
        Detach(FollowAsync());
}

Task<> UriSchemeProtocolTambrel::FollowAsync() {
    isFollowing_ = true;
    // A sign-out on the way holds the rest until the next sign-in.
    while (!pending_.isEmpty() && readiness_->IsReady()) {
        // Taken out before the first suspension, so links appended meanwhile queue behind it, and
        // a failed link is not tried again.
        const PendingLink link = pending_.takeFirst();
        // A refused entry has no target, so the refusal must be tested before `Target` is
        // dereferenced. A failed navigation arrives as a value and does not end the loop for the
        // links behind it.
        const std::exception_ptr failure =
            link.Refusal ? link.Refusal : co_await ErrorOf(Service::Navigation->NavigateToAsync(*link.Target));
        if (!failure)
            continue;
        if (IsCancellation(failure)) {
            Log::LogInfo("The application link was not followed: {}", Describe(failure));
            continue;
        }
        // The error page logs what it shows.
        if (const std::exception_ptr unshown = co_await ErrorOf(Service::ViewServices->ShowErrorOnErrorPageAsync(
                failure, Texts::General(u"ApplicationLink_CannotOpen"_s))))
            Log::LogErrorException(unshown,
                                   Format("The failure of an application link cannot be shown: {}", Describe(failure)));
    }
    // Nothing suspends between the last check of the queue and this reset, so no link can slip in
    // between and be left waiting.
    isFollowing_ = false;
}

} // namespace Korvid
