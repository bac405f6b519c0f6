#pragma once

#include "auth/user/ProviderTypes.h"
#include "framework/tasks/Task.h"

#include <QUrl>

#include <memory>

namespace Korvid {

class IHttpClient;

/// The addresses that the sign-in builds. Every query value is escaped. Pure functions, apart from the one request;
/// any thread.
namespace AuthenticationUrlUtils {

/// At the authentication service's root, whatever path its base address has.
QUrl GetLoginOptionsUri(const QUrl& authServerBaseUrl, const QString& clientId);
QUrl GetSalesforceFrontDoorUrl(const QUrl& instanceUrl, const QUrl& returnUrl, const QString& sid);
/// Below the instance address for the CRM; the instance address itself for Tambrel's own backend.
QUrl CreateBackendCustomWebServiceBaseUrl(BackendProviderType type, const QUrl& instanceUrl);
/// An address that opens `redirectUrl` in a browser that is signed in, without a token in the address; none when the
/// authentication service gives no code for the access token of `http`.
Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(std::shared_ptr<IHttpClient> http, QUrl redirectUrl,
                                                                  BackendProviderType type, QUrl instanceUrl,
                                                                  QUrl authServerBaseUrl);
/// The code of the token-to-code exchange; none for a refusal.
Task<std::optional<QString>> GetAuthCodeAsync(std::shared_ptr<IHttpClient> http);

} // namespace AuthenticationUrlUtils
} // namespace Korvid
