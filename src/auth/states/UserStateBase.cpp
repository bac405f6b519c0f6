#include "auth/states/UserStateBase.h"

#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/login/AuthenticationUrlUtils.h"

namespace Korvid {

Task<bool> UserStateBase::IsOnlineLoginUrlAsync(QUrl url, CancellationToken) {
    return TaskFromResult(AuthenticationManagerUtils::IsOnlineLoginUrl(url, user_.IdentityProviderType));
}

Task<std::optional<QUrl>> UserStateBase::GetBackendCustomWebServiceBaseUrlAsync(CancellationToken) {
    return TaskFromResult(std::optional<QUrl>(
        AuthenticationUrlUtils::CreateBackendCustomWebServiceBaseUrl(user_.BackendProviderType, user_.InstanceUrl)));
}

Task<std::optional<QUrl>> UserStateBase::CreateSafeAuthenticatedRedirectUrlAsync(QString redirectUrl,
                                                                                 CancellationToken) {
    return AuthenticationUrlUtils::CreateSafeAuthenticatedRedirectUrlAsync(Owner().HttpClient(), QUrl(redirectUrl),
                                                                           user_.BackendProviderType, user_.InstanceUrl,
                                                                           Owner().AuthServerBaseUrl());
}

} // namespace Korvid
