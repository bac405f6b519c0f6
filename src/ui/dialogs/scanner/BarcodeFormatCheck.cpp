#include "ui/dialogs/scanner/BarcodeFormatCheck.h"

#include "ui/dialogs/scanner/DecoderFormats.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

namespace Korvid {

std::optional<QString> BarcodeFormatProblem(const QString& code, CodeFormat format) {
    const ZXing::BarcodeFormat theirs = ToDecoderFormat(format);
    if (theirs == ZXing::BarcodeFormat::None)
        return std::nullopt;
    try {
        ZXing::MultiFormatWriter(theirs).encode(code.toStdWString(), 10, 10);
        return std::nullopt;
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        if (message.isEmpty())
            return QStringLiteral("undefined exception");
        const QString lower = message.toLower();
        if (lower.contains(u"checksum") || lower.contains(u"contents"))
            return message;
        return std::nullopt;
    }
}

} // namespace Korvid
