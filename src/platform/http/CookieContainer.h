#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QUrl>

#include <memory>
#include <mutex>

namespace Korvid {

/// The application's one cookie jar, kept in memory and shared by HTTP clients and web views. Thread-safe.
class CookieContainer {
public:
    /// Counts how often the jar was emptied.
    using Generation = quint64;

    CookieContainer();
    ~CookieContainer();

    QList<QNetworkCookie> CookiesFor(const QUrl& uri) const;
    QList<QNetworkCookie> AllCookies() const;
    /// Adds or replaces a cookie that carries its domain and path, as those of a web view do.
    void Add(const QNetworkCookie& cookie);
    void Remove(const QNetworkCookie& cookie);
    void Clear();

    Generation CurrentGeneration() const;
    /// Takes the cookies that `uri` set and may set. They are dropped when the jar was emptied since `requestedIn`:
    /// an answer that arrives after a logout must not bring the session back.
    void StoreFromAnswer(const QList<QNetworkCookie>& cookies, const QUrl& uri, Generation requestedIn);

private:
    class Jar;

    mutable std::mutex mutex_;
    std::unique_ptr<Jar> jar_;
    Generation generation_ = 0;
};

} // namespace Korvid
