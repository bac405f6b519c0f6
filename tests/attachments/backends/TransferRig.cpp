#include "attachments/backends/TransferRig.h"

namespace Korvid {

void TransferRig::AddSessionCookie() {
    HttpRequest exchange{.Uri = QUrl(Backend.Url() + DevHub::Paths::Token2Cookie)};
    exchange.Headers.SetBearerToken(Backend.Auth().IssueAccessToken(CrmUser));
    // The answer's cookie lands in the jar that every client shares.
    ASSERT_EQ(Await(Http->GetHttpClient()->SendAsync(exchange)).StatusCode, 200);
}

} // namespace Korvid
