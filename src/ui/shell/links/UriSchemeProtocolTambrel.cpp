#include "ui/shell/links/UriSchemeProtocolTambrel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "navigation/INavigationManager.h"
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
        if (target.Action() == NavigationPageType::OnlinePage) {
            Log::LogWarn("An application link may not open a web page: {}", Excerpt(target.ToString()));
            return;
        }
        pending_ += std::move(target);
    } catch (...) {
        Log::LogWarn("The application link cannot be followed: {}", Describe(std::current_exception()));
        return;
    }
    if (readiness_->IsReady())
        FollowPendingLinks();
    else
        Log::LogInfo("The application link waits for the sign-in");
}

void UriSchemeProtocolTambrel::FollowPendingLinks() {
    thread_.Check();
    if (!isFollowing_)
        Detach(FollowAsync());
}

Task<> UriSchemeProtocolTambrel::FollowAsync() {
    isFollowing_ = true;
    // A sign-out on the way holds the rest until the next sign-in.
    while (!pending_.isEmpty() && readiness_->IsReady()) {
        const NavigationUri target = pending_.takeFirst();
        try {
            co_await Service::Navigation->NavigateToAsync(target);
        } catch (...) {
            Log::LogWarn("The application link failed: {}", Describe(std::current_exception()));
        }
    }
    isFollowing_ = false;
}

} // namespace Korvid
