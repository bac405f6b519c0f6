#include "ui/controls/image_button/ColorConverterExtension.h"

#include "framework/support/Format.h"

namespace Korvid::ColorConverterExtension {
namespace {

/// The channel's fraction times 255, truncated. A colour keeps 16 bits a channel; reckoning with whole numbers gives an
/// 8-bit channel back exactly, where a fraction of 128 / 255 times 255 may come out just below 128.
QString Digits(quint16 channel) {
    return QStringLiteral("%1").arg(quint32(channel) * 255 / 65535, 2, 16, QChar(u'0')).toUpper();
}

QString Digits(const QColor& color, auto... channels) {
    const QRgba64 rgba = color.rgba64();
    return (Digits((rgba.*channels)()) + ...);
}

} // namespace

QString ToHexString(const QColor& color) {
    return u'#' + Digits(color, &QRgba64::alpha, &QRgba64::red, &QRgba64::green, &QRgba64::blue);
}

QString ToHexStringRgba(const QColor& color) {
    return u"0x"_s + Digits(color, &QRgba64::red, &QRgba64::green, &QRgba64::blue, &QRgba64::alpha);
}

} // namespace Korvid::ColorConverterExtension
