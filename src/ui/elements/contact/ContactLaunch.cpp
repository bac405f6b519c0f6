#include "ui/elements/contact/ContactLaunch.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/desktop/IPlatformServices.h"

namespace Korvid::ContactLaunch {
namespace {

// A coroutine, so that a missing service fails the task rather than the call.
Task<> NavigateAsync(QUrl uri) {
    co_await Service::PlatformServices->NavigateToAsync(std::move(uri));
}

} // namespace

QUrl UriFor(Kind kind, const QString& target) {
    if (kind == Kind::Route)
        return QUrl(u"geo:0,0?q="_s + QString::fromLatin1(QUrl::toPercentEncoding(target)), QUrl::StrictMode);
    QUrl uri;
    uri.setScheme(kind == Kind::Call ? u"tel"_s : u"mailto"_s);
    // In decoded mode QUrl encodes what would end the path, such as "?" and "#".
    uri.setPath(target, QUrl::DecodedMode);
    return uri;
}

Task<> LaunchAsync(Kind kind, QString target) {
    const QUrl uri = UriFor(kind, target);
    if (!uri.isValid()) {
        Log::LogFatal("Cannot make an address of the contact's target: {}", uri.errorString());
        co_return;
    }
    if (const std::exception_ptr error = co_await ErrorOf(NavigateAsync(uri)))
        Log::LogFatalException(error, "Launching the contact's target failed");
}

} // namespace Korvid::ContactLaunch
