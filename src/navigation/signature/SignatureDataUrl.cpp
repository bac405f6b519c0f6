/*
 * Converts a signature between PNG bytes and data URL text.
 */
#include "navigation/signature/SignatureDataUrl.h"

#include "framework/errors/Exception.h"

namespace Korvid::SignatureDataUrl {

QString FromPng(const QByteArray& png) {
    return QString(Prefix) + QString::fromLatin1(png.toBase64());
}

QByteArray ToBytes(const QString& dataUrl) {
    QString text = dataUrl;
    text.remove(Prefix);
    // Without the abort option Qt skips characters that are not Base64 and returns damaged bytes.
    // Text that has no prefix is decoded too.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw FormatException(u"The signature is not a Base64 PNG data URL."_s);
    return *decoded;
}

bool IsImageBase64(const QString& text) {
    return !text.isNull() && text.startsWith(Prefix);
}

} // namespace Korvid::SignatureDataUrl
