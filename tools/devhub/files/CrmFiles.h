#pragma once

#include "devhub/files/FileStore.h"
#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

#include <atomic>

namespace DevHub {

class AuthService;

/// The CRM's side of attachments: its file servlet, which wants the browser's session cookie and otherwise sends the
/// client to its login page, and the REST insert of a content version, which wants the backend token. Any thread may
/// call it.
class CrmFiles {
public:
    CrmFiles(const AuthService& auth, FileStore& files) : auth_(auth), files_(files) {}

    /// Nothing for a path that is not the CRM's.
    std::optional<Response> Handle(const Request& request);

    /// The backend sessions end: downloads go to the login page, and uploads are refused, also with a new sign-in.
    void RevokeSessions() { isRevoked_ = true; }

private:
    bool HasSession(const Request& request) const;
    Response Download(const Request& request, const QString& id, bool isRendition) const;
    Response InsertVersion(const Request& request);

    const AuthService& auth_;
    FileStore& files_;
    std::atomic<bool> isRevoked_ = false;
    std::atomic<int> versions_ = 0;
};

/// What the CRM sends with status 200 where it cannot give the file: a client must not store it as the file.
Response CrmErrorPage();

} // namespace DevHub
