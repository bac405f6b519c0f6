/*
 * Answers each HTTP request of the development server. Answer first takes a matching fault;
 * Process then tries the routes added at run time and after them the services in a fixed order,
 * where the first response wins and 404 is the last resort. One mutex guards the request list, the
 * routes and the writing of the state file.
 */
#include "devhub/Backend.h"

#include "devhub/StateFile.h"

namespace DevHub {

Backend::Backend(BackendOptions options)
    : server_(std::make_unique<HttpServer>(options.Port)),
      url_(u"http://127.0.0.1:%1"_s.arg(server_->Port())),
      statePath_(options.StatePath),
      log_(std::move(options.Log)),
      auth_(url_, std::move(options.Auth)),
      hub_(auth_, options.Package, Seed(options.Size, options.Today)) {
    if (const QJsonObject state = statePath_.isEmpty() ? QJsonObject() : ReadStateFile(statePath_); !state.isEmpty()) {
        auth_.Restore(state["auth"].toObject());
        hub_.Restore(state["hub"].toObject());
    }
    SaveState();
    // Comes last, because from here on other threads call Answer and need the restored state. The
    // server was built first for its port, which url_ is made from.
    server_->Start([this](const Request& request, std::stop_token closing) { return Answer(request, closing); });
}

Backend::~Backend() {
    // The connections' threads use every other member.
    server_.reset();
}

QList<Request> Backend::Requests(const RequestFilter& filter) const {
    const std::scoped_lock lock(mutex_);
    QList<Request> matching = requests_;
    matching.removeIf([&](const Request& request) { return !filter.Matches(request); });
    return matching;
}

void Backend::ForgetRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

void Backend::Route(const QString& path, std::function<Response(const Request&)> handler) {
    const std::scoped_lock lock(mutex_);
    routes_.insert(path, std::move(handler));
}

Response Backend::Answer(const Request& request, const std::stop_token& closing) {
    const std::optional<Fault> fault = faults_.TakeFor(request);
    if (!log_) {
        const std::scoped_lock lock(mutex_);
        requests_ << request;
    }
    // The fault receives the processing as a callable, so whether and when the request takes
    // effect is left to it.
    Response response = fault ? fault->Apply([&] { return Process(request); }, closing) : Process(request);
    if (log_)
        log_(request, response.Status);
    return response;
}

Response Backend::Process(const Request& request) {
    // Only the lookup is locked. A handler runs without the mutex, so it may itself call Route,
    // Requests or ForgetRequests, which lock it.
    std::unique_lock lock(mutex_);
    const auto route = routes_.value(request.Path);
    lock.unlock();
    if (route)
        return route(request);

    // An uploaded file's record gets the backend's key once both have arrived, in either order; a query sees it.
    const bool mayConfirm = request.Method != "GET";
    if (mayConfirm)
        hub_.ConfirmUploads(files_.Uploads());
    std::optional<Response> response = auth_.Handle(request);
    if (!response)
        response = hub_.Handle(request);
    if (!response)
        response = documents_.Handle(request);
    if (!response)
        response = crm_.Handle(request);
    if (!response)
        response = portal_.Handle(request);
    if (!response)
        response = reports_.Handle(request);
    if (!response)
        response = telemetry_.Handle(request);
    if (mayConfirm)
        hub_.ConfirmUploads(files_.Uploads());
    // SaveState locks the same non-recursive mutex, so this would deadlock if the lock from the
    // route lookup were still held.
    if (request.Path == Paths::Modifications)
        SaveState();
    return response.value_or(Response::Bytes(404, "There is nothing at this address.", "text/plain"));
}

void Backend::SaveState() {
    if (statePath_.isEmpty())
        return;
    const std::scoped_lock lock(mutex_);
    WriteStateFile(statePath_, {{"auth", auth_.Save()}, {"hub", hub_.Save()}});
}

} // namespace DevHub
