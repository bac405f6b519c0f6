/*
 * Gives HTTP tests a local stub server and a client taken from a new provider, so that a test
 * scripts the answers and then checks both the response and the requests that arrived.
 */
#pragma once

#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"

namespace Korvid {

class HttpFixture : public testing::Test {
protected:
    using Request = StubHttpServer::Request;

    static QByteArray Answer(int status, const QByteArray& body = {}, const QByteArrayList& headers = {}) {
        return StubHttpServer::Answer(status, body, headers);
    }

    HttpResponse Get(const QString& target) { return Await(client->GetAsync(server.Url(target))); }

    StubHttpServer server;
    HttpClientProvider provider;
    // Has to stand below provider, since members are initialized in the order of their
    // declaration.
    std::shared_ptr<IHttpClient> client = provider.GetHttpClient();
};

} // namespace Korvid
