/*
 * Builds one cookie jar, one certificate policy and one HTTP thread that uses both, then gives
 * each new client a share in that thread. Clearing cookies or listing roots therefore concerns all
 * clients at once.
 */
#include "platform/http/HttpClientProvider.h"

#include "foundation/launch/CommandLineArguments.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/CookieContainer.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpThread.h"

namespace Korvid {

HttpClientProvider::HttpClientProvider()
    : cookies_(std::make_shared<CookieContainer>()),
      certificates_(std::make_shared<CertificatePolicy>()),
      thread_(std::make_shared<HttpThread>(cookies_, certificates_)) {}

std::shared_ptr<IHttpClient> HttpClientProvider::GetHttpClient(DecompressionMethods methods) {
    return std::make_shared<HttpClient>(thread_, methods);
}

void HttpClientProvider::ClearCookies() {
    cookies_->Clear();
}

void HttpClientProvider::SetAuthentication(std::weak_ptr<IHttpAuthentication> authentication) {
    // The session is reached only through its thread, and nothing waits for the job, so this may
    // return before the change is in force.
    Detach(thread_->RunAsync([authentication](HttpSession& session) { session.SetAuthentication(authentication); }));
}

void HttpClientProvider::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    certificates_->SetAcceptedRoots(arguments.PopArgumentValue(u"acceptedRootCertificates"_s, QString()));
}

} // namespace Korvid
