#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/web/renderer/LocalContentHandler.h"

#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace Korvid {

class CookieContainer;
class CookieMirror;

/// Refuses every request that leaves the view's local content, once it is switched on. Called on the browser's I/O
/// thread, so its switch is atomic.
class LocalContentOnly : public QWebEngineUrlRequestInterceptor {
public:
    void SetActive(bool active) { isActive_ = active; }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    std::atomic<bool> isActive_ = false;
};

/// The browser state of one web view: cookies, storage, cache and local content, all in memory. No two views share
/// any of it, so an attachment never sees a session, and a logout has only the jar to empty. Belongs to the UI thread.
class WebProfile {
public:
    /// The first one starts the browser.
    explicit WebProfile(LocalContentHandler::FileSource files);
    ~WebProfile();

    QQuickWebEngineProfile& Native() { return *native_; }
    LocalContentHandler& Content() { return content_; }

    /// An empty one restores the browser's own.
    void SetUserAgent(const QString& userAgent) { native_->setHttpUserAgent(userAgent); }
    void SetCookies(std::shared_ptr<CookieContainer> jar);
    /// Brings the jar's changes into the browser.
    void PushCookies();
    /// Keeps the pages to what the view serves itself.
    void SetLocalContentOnly(bool only) { localOnly_.SetActive(only); }

private:
    LocalContentHandler content_;
    LocalContentOnly localOnly_;
    std::unique_ptr<QQuickWebEngineProfile> native_;
    std::unique_ptr<CookieMirror> cookies_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
