/*
 * Keeps two cookie jars behind one mutex and leaves the matching of cookies to URLs to Qt. A
 * sender notes CurrentGeneration before its request and hands it back with the cookies of the
 * answer, which are stored only if no Clear came between.
 */
#include "platform/http/CookieContainer.h"

#include <QNetworkCookieJar>

namespace Korvid {

// Makes public the two base methods that are protected in Qt, since the container has to list and
// replace whole jars.
class CookieContainer::Jar final : public QNetworkCookieJar {
public:
    // Only the matching rules are used, never events, so no thread needs to own the object.
    Jar() { moveToThread(nullptr); }

    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;
};

CookieContainer::CookieContainer() : jar_(std::make_unique<Jar>()), scriptsJar_(std::make_unique<Jar>()) {}

CookieContainer::~CookieContainer() = default;

// The reference is good only under mutex_, so callers lock first and keep the lock while they use
// the jar.
CookieContainer::Jar& CookieContainer::JarOf(CookieScope scope) const {
    return scope == CookieScope::Scripts ? *scriptsJar_ : *jar_;
}

QList<QNetworkCookie> CookieContainer::CookiesFor(const QUrl& uri, CookieScope scope) const {
    const std::scoped_lock lock(mutex_);
    return JarOf(scope).cookiesForUrl(uri);
}

QList<QNetworkCookie> CookieContainer::AllCookies() const {
    const std::scoped_lock lock(mutex_);
    return jar_->allCookies();
}

void CookieContainer::Add(const QNetworkCookie& cookie) {
    const std::scoped_lock lock(mutex_);
    jar_->insertCookie(cookie);
}

void CookieContainer::Remove(const QNetworkCookie& cookie) {
    const std::scoped_lock lock(mutex_);
    jar_->deleteCookie(cookie);
}

void CookieContainer::Clear() {
    const std::scoped_lock lock(mutex_);
    jar_->setAllCookies({});
    scriptsJar_->setAllCookies({});
    // Raised under the same lock that empties the jars, so no answer can slip in between: after 3
    // becomes 4, cookies requested in 3 are dropped.
    ++generation_;
}

CookieContainer::Generation CookieContainer::CurrentGeneration() const {
    const std::scoped_lock lock(mutex_);
    return generation_;
}

void CookieContainer::StoreFromAnswer(const QList<QNetworkCookie>& cookies, const QUrl& uri, Generation requestedIn,
                                      CookieScope scope) {
    const std::scoped_lock lock(mutex_);
    if (requestedIn == generation_)
        JarOf(scope).setCookiesFromUrl(cookies, uri);
}

} // namespace Korvid
