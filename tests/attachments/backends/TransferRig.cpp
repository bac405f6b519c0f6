#include "attachments/backends/TransferRig.h"

#include "support/core/Await.h"

namespace Korvid {

void OutwaitTheClient(Quillmark::ManualTimers& timers, const std::function<bool()>& gaveUp) {
    timers.Outwait(ClientTimeout, gaveUp);
}

void TransferRig::AddSessionCookie() {
    HttpRequest exchange{.Uri = QUrl(Backend.Url() + DevHub::Paths::Token2Cookie)};
    exchange.Headers.SetBearerToken(Backend.Auth().IssueAccessToken(CrmUser));
    // The answer's cookie lands in the jar that every client shares.
    ASSERT_EQ(Await(Http->GetHttpClient()->SendAsync(exchange)).StatusCode, 200);
}

} // namespace Korvid
