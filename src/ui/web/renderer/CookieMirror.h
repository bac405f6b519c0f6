#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/http/CookieContainer.h"

#include <QObject>

class QWebEngineCookieStore;

namespace Korvid {

/// Keeps one web view's cookies and a jar alike: the page's changes reach the jar at once, and the jar's reach the
/// page with `Push`. Belongs to the UI thread.
class CookieMirror : public QObject {
public:
    CookieMirror(std::shared_ptr<CookieContainer> jar, QWebEngineCookieStore& store);

    void Push();

private:
    void TakeAdded(const QNetworkCookie& cookie);
    void TakeRemoved(const QNetworkCookie& cookie);
    /// False from a logout until the next Push: a page that is still open must not bring the session back.
    bool IsCurrent() const { return generation_ == jar_->CurrentGeneration(); }

    std::shared_ptr<CookieContainer> jar_;
    QWebEngineCookieStore& store_;
    CookieContainer::Generation generation_;
    /// What the store holds or has been sent.
    QList<QNetworkCookie> mirrored_;
    /// Sent to the store, which reports them like the page's own. By then the jar may have newer ones.
    QList<QNetworkCookie> echoes_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
