#pragma once

#include "devhub/http/Request.h"
#include "devhub/http/Response.h"

#include <memory>
#include <stop_token>

namespace DevHub {

/// An HTTP server on 127.0.0.1 with a thread for each connection. Any thread may call it.
class HttpServer {
public:
    /// Whatever waits while it answers must give up when `closing` is requested.
    using Handler = std::function<Response(const Request&, std::stop_token closing)>;

    /// Takes the port, or a free one for 0, but answers nothing before Start().
    explicit HttpServer(int port);
    /// Cuts off the open connections and waits for their handlers.
    ~HttpServer();

    void Start(Handler handler);
    int Port() const;
    /// While unreachable it keeps its port, but closes every connection, the open ones too.
    void SetReachable(bool isReachable);

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace DevHub
