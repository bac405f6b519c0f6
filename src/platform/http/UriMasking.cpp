#include "platform/http/UriMasking.h"

#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Prelude.h"

#include <QRegularExpression>
#include <QUrl>

namespace Korvid {

QString MaskSecrets(const QUrl& uri) {
    // The separators before and after the name may be percent-encoded any number of times.
    static const QRegularExpression secret(
        uR"(((?:[?&#;]|%(?:25)*(?:3F|26|23))(?:sid|code|otp|\w*(?:token|secret|password))(?:=|%(?:25)*3D))[^&#]*)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return Excerpt(uri.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded).replace(secret, u"\\1***"_s));
}

} // namespace Korvid
