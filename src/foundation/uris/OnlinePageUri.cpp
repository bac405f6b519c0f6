#include "foundation/uris/OnlinePageUri.h"

#include "framework/errors/Exception.h"

namespace Korvid {

// "//other.host/page" has no scheme, yet leaves the backend just as an absolute address does.
OnlinePageUri::OnlinePageUri(const QUrl& base, const QUrl& page)
    : isAbsolute_(!page.isRelative() || !page.host().isEmpty()), uri_(page) {
    if (!page.isRelative())
        return;
    if (base.isEmpty())
        throw FormatException(u": is not set but uri is relative. Make sure base uri is set correctly"_s);
    if (base.isRelative()) {
        throw FormatException(
            Format("{}: is relative, but uri is relative too. Make sure base uri is set correctly", base.toString()));
    }
    uri_ = base.resolved(page);
}

} // namespace Korvid
