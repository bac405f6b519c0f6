#pragma once

#include <QUrl>

namespace Korvid {

/// The address of an in-app web page, resolved against the backend's base address for pages. A plain value.
class OnlinePageUri {
public:
    /// `base` may be empty while `page` is absolute. Throws FormatException when neither is absolute.
    OnlinePageUri(const QUrl& base, const QUrl& page);

    /// Whether the page's address was absolute by itself, and so may lie outside the backend.
    bool IsAbsolute() const { return isAbsolute_; }
    const QUrl& Uri() const { return uri_; }

private:
    bool isAbsolute_;
    QUrl uri_;
};

} // namespace Korvid
