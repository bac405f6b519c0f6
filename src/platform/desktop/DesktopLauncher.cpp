#include "platform/desktop/DesktopLauncher.h"

#include "framework/tasks/Executor.h"
#include "platform/desktop/Gio.h"

namespace Korvid {
namespace {

Gio::Owned<GAppInfo> ApplicationFor(const QUrl& uri) {
    if (!uri.isValid() || uri.isRelative())
        return nullptr;
    return Gio::Owned<GAppInfo>(uri.isLocalFile()
                                    ? g_file_query_default_handler(Gio::FileAt(uri).get(), nullptr, nullptr)
                                    : g_app_info_get_default_for_uri_scheme(uri.scheme().toUtf8().constData()));
}

} // namespace

Task<bool> DesktopLauncher::OpenAsync(QUrl uri) {
    return Executor::Pool()->RunAsync([uri] {
        const auto application = ApplicationFor(uri);
        if (!application)
            return false;
        QByteArray address = uri.toEncoded();
        GList addresses{address.data(), nullptr, nullptr};
        GError* error = nullptr;
        if (!g_app_info_launch_uris(application.get(), &addresses, nullptr, &error))
            Gio::Throw(error);
        return true;
    });
}

} // namespace Korvid
