#include "ui/web/renderer/WebProfile.h"

#include "ui/web/renderer/CookieMirror.h"

#include <QWebEngineCookieStore>

#include <unistd.h>

namespace Korvid {
namespace {

void PrepareBrowser() {
    // The browser's sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // On Linux the browser keeps its pages from assistive tools unless asked, so a screen reader would find each web
    // view an empty document. It still builds their tree only while such a tool is active.
    qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    LocalContentHandler::RegisterScheme();
}

} // namespace

void ViewRequestRules::SetUserAgent(const QString& userAgent) {
    const std::lock_guard lock(userAgentMutex_);
    userAgent_ = userAgent.toUtf8();
}

void ViewRequestRules::interceptRequest(QWebEngineUrlRequestInfo& info) {
    static const QStringList local{LocalContent::Scheme, u"data"_s, u"blob"_s, u"about"_s};
    if (isLocalContentOnly_ && !local.contains(info.requestUrl().scheme())) {
        info.block(true);
        return;
    }
    if (info.requestMethod() != "GET")
        return;
    const std::lock_guard lock(userAgentMutex_);
    if (!userAgent_.isEmpty())
        info.setHttpHeader("User-Agent", userAgent_);
}

WebProfile::WebProfile(LocalContentHandler::FileSource files) : content_(std::move(files)) {
    static std::once_flag prepared;
    std::call_once(prepared, PrepareBrowser);
    // Without a storage name, a profile keeps nothing on the disk.
    native_ = std::make_unique<QQuickWebEngineProfile>();
    native_->installUrlSchemeHandler(LocalContent::Scheme, &content_);
    native_->setUrlRequestInterceptor(&rules_);
}

WebProfile::~WebProfile() = default;

void WebProfile::SetCookies(std::shared_ptr<CookieContainer> jar) {
    thread_.Check();
    // No logout could reach the session of a jar that is no longer mirrored.
    if (std::exchange(cookies_, nullptr))
        native_->cookieStore()->deleteAllCookies();
    cookies_ = jar ? std::make_unique<CookieMirror>(std::move(jar), *native_->cookieStore()) : nullptr;
}

void WebProfile::PushCookies() {
    thread_.Check();
    if (cookies_)
        cookies_->Push();
}

} // namespace Korvid
