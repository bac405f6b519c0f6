#pragma once

#include "platform/http/IHttpClient.h"

#include <QList>
#include <QNetworkCookie>
#include <QUrl>

#include <memory>
#include <mutex>

namespace Korvid {

/// The application's cookies, kept in memory and shared by HTTP clients and web views. Thread-safe.
///
/// The scripts' calls have a jar of their own: a session of the sign-in or the hub server would otherwise go with them
/// to any port and path of its host. The web views and what reads the jar as a whole see the application's jar.
class CookieContainer {
public:
    /// Counts how often the jar was emptied.
    using Generation = quint64;

    CookieContainer();
    ~CookieContainer();

    QList<QNetworkCookie> CookiesFor(const QUrl& uri, CookieScope scope = CookieScope::Application) const;
    QList<QNetworkCookie> AllCookies() const;
    /// Adds or replaces a cookie that carries its domain and path, as those of a web view do.
    void Add(const QNetworkCookie& cookie);
    void Remove(const QNetworkCookie& cookie);
    /// Empties both jars.
    void Clear();

    Generation CurrentGeneration() const;
    /// Takes the cookies that `uri` set and may set. They are dropped when the jar was emptied since `requestedIn`:
    /// an answer that arrives after a logout must not bring the session back.
    void StoreFromAnswer(const QList<QNetworkCookie>& cookies, const QUrl& uri, Generation requestedIn,
                         CookieScope scope = CookieScope::Application);

private:
    class Jar;

    mutable std::mutex mutex_;
    Jar& JarOf(CookieScope scope) const;

    std::unique_ptr<Jar> jar_;
    std::unique_ptr<Jar> scriptsJar_;
    Generation generation_ = 0;
};

} // namespace Korvid
