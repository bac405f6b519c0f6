#include "auth/login/AuthenticationManagerUtils.h"

#include "auth/browser/IBrowserService.h"
#include "foundation/settings/InstallationSettings.h"

#include <QUrlQuery>

namespace Korvid {

OidcClientCredentials OidcClientCredentials::FromInstallation(const InstallationSettings& settings) {
    return {.ClientId =
                settings.Text(u"authentication.clientId"_s).value_or(u"VGFtYnJlbCBkZXZodWI+bG9jYWw/Y2xpZW50LTAwMDE="_s),
            .ClientSecret = settings.Text(u"authentication.clientSecret"_s).value_or(u"2718281828459045"_s)};
}

namespace AuthenticationManagerUtils {

OidcClientOptions GetOidcClientOptions(const QUrl& authServerBaseUrl, const OidcClientCredentials& credentials,
                                       const std::shared_ptr<IBrowserService>& browserService,
                                       std::shared_ptr<IDateTimeService> clock) {
    if (!browserService) {
        throw InvalidOperationException(
            u"Service.browserService is not set! Make sure it is initialized in the Service class before it is used."_s);
    }
    return {.Authority = authServerBaseUrl,
            .ClientId = credentials.ClientId,
            .ClientSecret = credentials.ClientSecret,
            .Scope = Scope,
            .RedirectUri = OidcClientOptionsRedirectUri,
            .Browser = browserService->GetBrowser(),
            .Clock = std::move(clock)};
}

bool IsOnlineLoginUrl(const QUrl& page, IdentityProviderType type) {
    switch (type) {
    case IdentityProviderType::Salesforce:
        return page.path() == u"/" && QUrlQuery(page).queryItemValue(u"ec"_s) == u"302";
    case IdentityProviderType::AzureAd:
        return page.host().compare(u"login.microsoftonline.com", Qt::CaseInsensitive) == 0;
    }
    throw ArgumentException(u"Unknown provider type"_s);
}

} // namespace AuthenticationManagerUtils
} // namespace Korvid
