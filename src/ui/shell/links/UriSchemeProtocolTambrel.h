#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "navigation/uris/NavigationUri.h"
#include "ui/shell/links/IUriSchemeProtocol.h"

#include <QList>

#include <memory>
#include <optional>

namespace Korvid {

class IApplicationLinkReadiness;

/// Opens the page that an application link names, as a forward navigation:
///
///     tambrel://open/page/CustomerDetails/(customerId=%22C-17%22)?mode=%22edit%22
///
/// A link is held until a user is signed in and the package has been injected, and links then open in the order in
/// which they came. Links to web pages are refused, since such a page would get the scripts' bridge into the
/// application. Belongs to the UI thread.
class UriSchemeProtocolTambrel final : public IUriSchemeProtocol, public LifetimeBound {
public:
    explicit UriSchemeProtocolTambrel(std::shared_ptr<IApplicationLinkReadiness> readiness);

    QString Scheme() const override;
    /// A link that cannot be read, or is refused, waits its turn as well, and then goes to the error page, as one
    /// whose navigation fails does.
    void Start(const QString& uri) override;

    /// The links that wait for the sign-in, those that open nothing included.
    qsizetype PendingLinks() const {
        thread_.Check();
        return pending_.size();
    }

private:
    /// The page that a link opens, or why it opens none.
    struct PendingLink {
        std::optional<NavigationUri> Target;
        std::exception_ptr Refusal;
    };

    void FollowPendingLinks();
    Task<> FollowAsync();

    const std::shared_ptr<IApplicationLinkReadiness> readiness_;
    QList<PendingLink> pending_;
    bool isFollowing_ = false;
    Subscriptions subscriptions_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
