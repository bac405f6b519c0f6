/*
 * Mirrors cookies between a jar and the browser's store by comparing both with a list of what was
 * last exchanged. Push sends the differences to the store, whose signals bring the page's changes
 * back to the jar. Cookies sent by Push are remembered as echoes, so that their reports are not
 * taken for changes by the page.
 */
#include "ui/web/renderer/CookieMirror.h"

#include "framework/support/Prelude.h"

#include <QWebEngineCookieStore>

namespace Korvid {
namespace {

/// The store rounds expiry dates and fills in defaults, so only these can be compared.
auto SameAs(const QNetworkCookie& cookie) {
    // Holds a reference, so the cookie must outlive the returned predicate.
    return [&cookie](const QNetworkCookie& other) {
        return other.hasSameIdentifier(cookie) && other.value() == cookie.value();
    };
}

bool Contains(const QList<QNetworkCookie>& cookies, const QNetworkCookie& cookie) {
    return std::ranges::any_of(cookies, SameAs(cookie));
}

QUrl OriginOf(const QNetworkCookie& cookie) {
    QUrl origin;
    origin.setScheme(cookie.isSecure() ? u"https"_s : u"http"_s);
    // The leading dot marks a cookie for subdomains and is no part of a host name.
    origin.setHost(cookie.domain().mid(cookie.domain().startsWith(u'.') ? 1 : 0));
    origin.setPath(cookie.path());
    return origin;
}

/// The store widens a cookie that names its domain to all subdomains.
QNetworkCookie KeepingItsScope(QNetworkCookie cookie) {
    // Without a domain, the store takes the host from the origin passed along with the cookie.
    if (!cookie.domain().startsWith(u'.'))
        cookie.setDomain({});
    return cookie;
}

} // namespace

CookieMirror::CookieMirror(std::shared_ptr<CookieContainer> jar, QWebEngineCookieStore& store)
    : jar_(std::move(jar)), store_(store), generation_(jar_->CurrentGeneration()) {
    connect(&store, &QWebEngineCookieStore::cookieAdded, this, &CookieMirror::TakeAdded);
    connect(&store, &QWebEngineCookieStore::cookieRemoved, this, &CookieMirror::TakeRemoved);
}

void CookieMirror::Push() {
    thread_.Check();
    // Clearing the list makes the loop below send every cookie of the new session.
    if (!IsCurrent()) {
        generation_ = jar_->CurrentGeneration();
        store_.deleteAllCookies();
        mirrored_.clear();
    }
    const QList<QNetworkCookie> wanted = jar_->AllCookies();
    for (const QNetworkCookie& cookie : std::as_const(mirrored_)) {
        // Compares identifiers only: a changed value is overwritten below, not deleted first.
        if (std::ranges::none_of(wanted, [&](const auto& other) { return other.hasSameIdentifier(cookie); }))
            store_.deleteCookie(cookie, OriginOf(cookie));
    }
    for (const QNetworkCookie& cookie : wanted) {
        if (!Contains(mirrored_, cookie)) {
            store_.setCookie(KeepingItsScope(cookie), OriginOf(cookie));
            echoes_.append(cookie);
        }
    }
    // From here on, the report of a cookie deleted above finds no entry, and TakeRemoved leaves
    // the jar alone.
    mirrored_ = wanted;
}

void CookieMirror::TakeAdded(const QNetworkCookie& cookie) {
    thread_.Check();
    // The echo is used up first, even when the session is no longer current.
    if (echoes_.removeIf(SameAs(cookie)) > 0 || !IsCurrent())
        return;
    // Recorded as mirrored, so the next Push does not send the page its own cookie.
    mirrored_.removeIf([&](const QNetworkCookie& other) { return other.hasSameIdentifier(cookie); });
    mirrored_.append(cookie);
    jar_->Add(cookie);
}

void CookieMirror::TakeRemoved(const QNetworkCookie& cookie) {
    thread_.Check();
    // This is its predecessor going, in a store that was emptied before it was sent.
    if (Contains(echoes_, cookie))
        return;
    // The jar loses the cookie only if it still holds the same value; a newer one stays.
    if (mirrored_.removeIf(SameAs(cookie)) > 0 && IsCurrent() && Contains(jar_->AllCookies(), cookie))
        jar_->Remove(cookie);
}

} // namespace Korvid
