#pragma once

#include "foundation/settings/SettingsStorageProvider.h"
#include "framework/tasks/Executor.h"
#include "hub/adapter/HubServerClientAdapter.h"
#include "hub/adapter/HubServerUriHandler.h"
#include "hub/adapter/IHubAuthentication.h"
#include "hub/adapter/IHubNotices.h"
#include "hub/client/ApiException.h"
#include "hub/reader/RecordEnumerator.h"
#include "platform/http/BackgroundDownloadProvider.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QTemporaryDir>

namespace Korvid {

/// The real adapter over real HTTP, with a sign-in that says what the test tells it to.
class AdapterFixture : public testing::Test {
protected:
    struct SignIn final : IHubAuthentication, IHubNotices {
        Task<std::optional<QString>> GetAccessTokenAsync() override { co_return Token; }
        /// Answers with the sign-in of the moment once the gate opens, as the sign-in after a token refresh.
        Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService service) override {
            EXPECT_TRUE(Executor::Ui()->IsCurrent());
            EXPECT_EQ(service, SignedInService::HubServer);
            ++TokenRequests;
            co_await TokenGate;
            co_return SignedInEndpoint{Address, Token};
        }
        void ShowNotice(const QString& text) override { Notices.append(text); }

        QUrl Address;
        std::optional<QString> Token;
        Task<> TokenGate;
        int TokenRequests = 0;
        QStringList Notices;
    };

    /// The ApiException that `call` fails with.
    static ApiException RefusalOf(const Task<>& call) {
        try {
            Await(call);
        } catch (const ApiException& refusal) {
            return refusal;
        }
        return {0, u"The call succeeded."_s};
    }

    QTemporaryDir folder;
    std::shared_ptr<SignIn> signIn = std::make_shared<SignIn>();
    std::shared_ptr<ISettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<HubServerUriHandler> uriHandler = std::make_shared<HubServerUriHandler>(signIn, signIn);
    std::shared_ptr<IHubServerClientAdapter> hub = std::make_shared<HubServerClientAdapter>(
        uriHandler, std::make_shared<BackgroundDownloadProvider>(std::make_shared<HttpClientProvider>()), settings);
};

} // namespace Korvid
