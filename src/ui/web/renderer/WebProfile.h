#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/web/renderer/LocalContentHandler.h"

#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include <mutex>

namespace Korvid {

class CookieContainer;
class CookieMirror;

/// What the view asks of each request of its pages: once switched on, it refuses every request that leaves the view's
/// local content; with a user agent, it sends the pages' GET requests (documents, pictures and scripts) under that
/// name, and leaves what a page sends, such as a form, under the browser's own. Called on the browser's I/O thread,
/// so what it reads is guarded.
class ViewRequestRules : public QWebEngineUrlRequestInterceptor {
public:
    void SetLocalContentOnly(bool only) { isLocalContentOnly_ = only; }
    void SetUserAgent(const QString& userAgent);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    std::atomic<bool> isLocalContentOnly_ = false;
    std::mutex userAgentMutex_;
    QByteArray userAgent_;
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

    /// For the GET requests of the pages; an empty one restores the browser's own.
    void SetUserAgent(const QString& userAgent) { rules_.SetUserAgent(userAgent); }
    void SetCookies(std::shared_ptr<CookieContainer> jar);
    /// Brings the jar's changes into the browser.
    void PushCookies();
    /// Keeps the pages to what the view serves itself.
    void SetLocalContentOnly(bool only) { rules_.SetLocalContentOnly(only); }

private:
    LocalContentHandler content_;
    ViewRequestRules rules_;
    std::unique_ptr<QQuickWebEngineProfile> native_;
    std::unique_ptr<CookieMirror> cookies_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
