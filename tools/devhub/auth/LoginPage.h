#pragma once

#include "devhub/auth/AuthSettings.h"
#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

namespace DevHub {

/// One button for each account, with the user's id as its id. The first has the focus, so Enter signs in.
Response LoginPage(const QList<User>& users);

/// Has the browser post `fields` to `target` at once, as the answer of an authorization in form-post mode.
Response FormPostPage(const QString& target, const Parameters& fields);

Response MessagePage(int status, const QString& title, const QString& text);

} // namespace DevHub
