/*
 * Accepts connections on the loopback address and serves each on a thread of its own, with the
 * library parsing requests and writing responses. The acceptor passes a socket to Adopt(), whose
 * thread runs Serve(); the library then calls Answer(), which converts the request, runs the
 * handler and converts its response. The body is drawn from its source only while it is being
 * sent. Stop tokens end connections: a request to stop shuts the socket down, which wakes a thread
 * blocked on it, and also reaches the handler.
 */
#include "devhub/http/HttpServer.h"

#include <QUrl>

#include <httplib.h>

#include <list>
#include <thread>

namespace DevHub {
namespace {

constexpr char Loopback[] = "127.0.0.1";

/// A blocking socket without time-outs: a client that is stopped in a debugger keeps its connection.
class SocketStream : public httplib::Stream {
public:
    explicit SocketStream(int socket) : socket_(socket) {}

    // Both answer without polling, so that any waiting happens in recv() and send().
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

    ssize_t read(char* data, size_t size) override {
        // Asks the socket only when the buffer is used up, and may return less than `size`. Bytes
        // beyond the current request stay in `unread_` for the next one, so one stream has to last
        // as long as its connection.
        if (unread_.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::recv(socket_, buffer_.data(), buffer_.size(), 0));
            if (count <= 0)
                return count;
            unread_ = {buffer_.data(), size_t(count)};
        }
        const size_t count = unread_.copy(data, size);
        unread_.remove_prefix(count);
        return ssize_t(count);
    }

    ssize_t write(const char* data, size_t size) override {
        // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
        // SIGPIPE, which ends the process by default.
        return TEMP_FAILURE_RETRY(::send(socket_, data, size, MSG_NOSIGNAL));
    }

private:
    int socket_;
    std::array<char, 16384> buffer_;
    std::string_view unread_;
};

void Enable(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

Request Convert(const httplib::Request& source) {
    Request request{.Method = QString::fromStdString(source.method),
                    .Path = QString::fromStdString(source.path),
                    .Target = QByteArray::fromStdString(source.target),
                    .Body = QByteArray::fromStdString(source.body)};
    if (const qsizetype mark = request.Target.indexOf('?'); mark >= 0)
        request.Query = ParseParameters(request.Target.mid(mark + 1));
    for (const auto& [name, value] : source.headers)
        request.Headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    for (const auto& [name, part] : source.files) {
        request.Parts << FormPart{QString::fromStdString(part.name), QString::fromStdString(part.filename),
                                  QByteArray::fromStdString(part.content_type),
                                  QByteArray::fromStdString(part.content)};
    }
    return request;
}

/// False closes the connection.
bool SendNextPiece(const BodySource& body, httplib::DataSink& sink) {
    try {
        const QByteArray piece = body();
        if (!piece.isEmpty())
            return sink.write(piece.constData(), size_t(piece.size()));
        // Only a chunked body has done(), which writes its closing chunk. With a fixed length an
        // empty piece means that the source ended too early, say after 60 of 100 bytes, so the
        // connection is closed instead of leaving the client waiting.
        if (sink.done)
            sink.done();
        return bool(sink.done);
    } catch (const ConnectionDropped&) {
        return false;
    }
}

void Convert(Response source, httplib::Response& target) {
    target.status = source.Status;
    for (const auto& [name, value] : source.Headers.asKeyValueRange())
        target.set_header(name.toStdString(), value.toStdString());
    const std::string type = source.ContentType.toStdString();
    // Copies of this lambda share one source and thus one position in the body.
    const auto send = [body = std::make_shared<BodySource>(std::move(source.Body))](httplib::DataSink& sink) {
        return SendNextPiece(*body, sink);
    };
    if (!source.Length)
        target.set_chunked_content_provider(type, [send](size_t, httplib::DataSink& sink) { return send(sink); });
    else if (*source.Length > 0)
        target.set_content_provider(size_t(*source.Length), type,
                                    [send](size_t, size_t, httplib::DataSink& sink) { return send(sink); });
}

} // namespace

/// Leaves the protocol to the library but runs the connections itself: the library can neither drop one on request
/// nor stop before the idle ones have timed out.
class HttpServer::Listener : httplib::Server {
public:
    explicit Listener(int port) {
        // The library's default, SO_REUSEPORT, would let two tests share a port.
        set_socket_options([](socket_t socket) { Enable(socket, SOL_SOCKET, SO_REUSEADDR); });
        // Gives -1 if the port can't be had. The socket listens from here on, so clients that
        // connect before Start() wait in the queue.
        port_ = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        if (port_ < 0)
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}. Is the port in use?", Loopback, port));
        ::listen(svr_sock_, SOMAXCONN);
        set_keep_alive_timeout(3600);
        set_keep_alive_max_count(1'000'000);
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    }

    // The order matters. Shutting the socket down wakes accept4(), so the acceptor can be joined;
    // after that nobody adds connections, and the list can be cleared without the lock. Clearing
    // it stops and joins each connection's thread. The descriptor is closed last, when no thread
    // uses it any more.
    ~Listener() override {
        ::shutdown(svr_sock_, SHUT_RDWR);
        acceptor_ = {};
        connections_.clear();
        ::close(svr_sock_);
    }

    void Start(HttpServer::Handler handler) {
        handler_ = std::move(handler);
        acceptor_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                if (const int socket = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC); socket >= 0)
                    Adopt(socket);
            }
        });
    }

    int Port() const { return port_; }

    void SetReachable(bool isReachable) {
        const std::scoped_lock lock(mutex_);
        isReachable_ = isReachable;
        // Only requests the stop and doesn't wait for the threads; Adopt() clears the ended ones
        // away later. The flag changes under the same lock, so no new connection slips in between.
        if (!isReachable) {
            for (Connection& connection : connections_)
                connection.Thread.request_stop();
        }
    }

private:
    struct Connection {
        // Declared before the thread, so it is destroyed after the thread has been joined, which
        // writes to it last.
        std::atomic<bool> HasEnded = false;
        std::jthread Thread;
    };

    void Adopt(int socket) {
        const std::scoped_lock lock(mutex_);
        connections_.remove_if([](const Connection& connection) { return connection.HasEnded.load(); });
        if (!isReachable_) {
            ::close(socket);
            return;
        }
        // The thread keeps this reference, which a std::list leaves valid while other connections
        // come and go.
        Connection& connection = connections_.emplace_back();
        connection.Thread = std::jthread([this, socket, &connection](std::stop_token closing) {
            Serve(socket, closing);
            ::close(socket);
            connection.HasEnded = true;
        });
    }

    void Serve(int socket, const std::stop_token& closing) {
        // Runs on the thread that requests the stop. It is unregistered when Serve() returns,
        // before the socket is closed, so it can't shut down a descriptor that has since been
        // given to another connection.
        const std::stop_callback cutOff(closing, [socket] { ::shutdown(socket, SHUT_RDWR); });
        Enable(socket, IPPROTO_TCP, TCP_NODELAY);
        socket_ = socket;
        closing_ = closing;
        SocketStream stream(socket);
        // Faults count bytes of the body as it was written, and compressing would be the slowest step of a download.
        const auto sendAsWritten = [](httplib::Request& request) {
            request.headers.erase("Accept-Encoding");
            // The body sources can't jump to an offset and the providers ignore the one they are
            // given, so a Range header gets the whole body.
            request.ranges.clear();
        };
        // Each round serves one request, until the client closes the connection or asks for that,
        // or the socket is shut down.
        for (bool isClosed = false; !isClosed && process_request(stream, false, isClosed, sendAsWritten);) {
        }
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        try {
            // Catches only what the handler throws before it returns; what a body throws while it
            // is sent arises later, in SendNextPiece(). A dropped connection is shut down before
            // the library writes its response, so the client gets no status.
            Convert(handler_(Convert(request), closing_), response);
        } catch (const ConnectionDropped&) {
            ::shutdown(socket_, SHUT_RDWR);
        } catch (const std::exception& error) {
            Convert(Response::Bytes(500, error.what(), "text/plain"), response);
        }
    }

    // Of the connection that this thread serves; the library hands its handlers no context.
    static inline thread_local int socket_ = -1;
    static inline thread_local std::stop_token closing_;

    int port_ = 0;
    HttpServer::Handler handler_;
    std::mutex mutex_;
    bool isReachable_ = true;
    std::list<Connection> connections_;
    std::jthread acceptor_;
};

HttpServer::HttpServer(int port) : listener_(std::make_unique<Listener>(port)) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
HttpServer::~HttpServer() = default;

void HttpServer::Start(Handler handler) {
    listener_->Start(std::move(handler));
}

int HttpServer::Port() const {
    return listener_->Port();
}

void HttpServer::SetReachable(bool isReachable) {
    listener_->SetReachable(isReachable);
}

} // namespace DevHub
