#pragma once

#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

#include <QSet>

#include <atomic>
#include <mutex>

namespace DevHub {

class AuthService;

/// The web pages at the instance address, as a service company's portal has them: the CRM's front door, which trades
/// a backend token for the portal's session cookie, and pages below "/portal/" that want that session and otherwise
/// send the browser to the CRM's login "/?ec=302". The equipment page uses the client's scanner and signature pad, and
/// tells "/portal/seen/..." what it saw, so that a test reads it in the backend's log. Any thread may call it.
///
/// A user of Tambrel's own backend has the authentication service's session instead, which the portal takes as well.
class WebPortal {
public:
    explicit WebPortal(const AuthService& auth) : auth_(auth) {}

    /// Nothing for a path that is not the portal's.
    std::optional<Response> Handle(const Request& request);

    /// The sessions that the front door gave end; it gives new ones.
    void EndSessions();
    /// The handover signatures that arrived, as PNG files.
    QList<QByteArray> Signatures() const;

private:
    Response FrontDoor(const Request& request);
    bool HasSession(const Request& request) const;
    Response Handover(const Request& request);

    const AuthService& auth_;
    mutable std::mutex mutex_;
    QSet<QString> sessions_;
    QList<QByteArray> signatures_;
};

} // namespace DevHub
