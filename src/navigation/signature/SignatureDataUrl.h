#pragma once

#include <QByteArray>
#include <QString>

namespace Korvid {

/// A signature travels as a PNG file in a data URL: this prefix, then standard Base64 with padding and no line breaks.
namespace SignatureDataUrl {

inline constexpr QLatin1StringView Prefix("data:image/png;base64,");

QString FromPng(const QByteArray& png);
/// Every occurrence of the prefix is removed, not only the leading one. Throws FormatException for text that is not
/// Base64.
QByteArray ToBytes(const QString& dataUrl);
/// Whether the text begins with the prefix; false for null.
bool IsImageBase64(const QString& text);

} // namespace SignatureDataUrl
} // namespace Korvid
