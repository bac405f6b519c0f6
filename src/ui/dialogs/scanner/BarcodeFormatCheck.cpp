/*
 * Checks a decoded code by encoding it again with the ZXing writer and judging the text of the
 * exception, if one comes.
 */
#include "ui/dialogs/scanner/BarcodeFormatCheck.h"

#include "ui/dialogs/scanner/DecoderFormats.h"

#include <QRegularExpression>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

namespace Korvid {

namespace {

/// The code without the add-on that an EAN or UPC code may carry after a blank, which the writer cannot take.
QString MainCodeOf(const QString& code, CodeFormat format) {
    // "4006381333931 12" gives "4006381333931"; with three digits after the blank nothing matches,
    // and the code stays whole.
    static const QRegularExpression withAddOn(QStringLiteral(R"(^(\d+) (?:\d{2}|\d{5})$)"));
    switch (format) {
    case CodeFormat::EAN_8:
    case CodeFormat::EAN_13:
    case CodeFormat::UPC_A:
    case CodeFormat::UPC_E:
        if (const QRegularExpressionMatch match = withAddOn.match(code); match.hasMatch())
            return match.captured(1);
        return code;
    default:
        return code;
    }
}

} // namespace

std::optional<QString> BarcodeFormatProblem(const QString& code, CodeFormat format) {
    const ZXing::BarcodeFormat theirs = ToDecoderFormat(format);
    if (theirs == ZXing::BarcodeFormat::None)
        return std::nullopt;
    try {
        // The drawn matrix is dropped, so its size does not matter: only whether the writer throws
        // counts.
        ZXing::MultiFormatWriter(theirs).encode(MainCodeOf(code, format).toStdWString(), 10, 10);
        return std::nullopt;
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        // A refusal without a text still counts as a problem.
        if (message.isEmpty())
            return QStringLiteral("undefined exception");
        const QString lower = message.toLower();
        if (lower.contains(u"checksum") || lower.contains(u"contents"))
            return message;
        // Other refusals, such as a format the writer cannot draw, prove nothing against the code.
        return std::nullopt;
    }
}

} // namespace Korvid
