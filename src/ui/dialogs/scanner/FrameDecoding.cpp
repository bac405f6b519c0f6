#include "ui/dialogs/scanner/FrameDecoding.h"

#include "ui/dialogs/scanner/DecoderFormats.h"

#include <ZXing/ReadBarcode.h>

namespace Korvid {

FrameDecoding::FrameDecoding(const std::optional<QList<CodeFormat>>& formats, bool thorough) : thorough_(thorough) {
    if (!formats || formats->isEmpty())
        return;
    for (const CodeFormat format : *formats) {
        formats_ |= int(ToDecoderFormat(format));
        // The library reads an add-on only together with the EAN or UPC code that it extends.
        withAddOn_ = withAddOn_ || format == CodeFormat::UPC_EAN_EXTENSION;
    }
    findsNothing_ = formats_ == 0;
}

std::optional<DecodedCode> FrameDecoding::Decode(const QImage& picture) const {
    if (findsNothing_ || picture.isNull())
        return std::nullopt;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormats(ZXing::BarcodeFormat(formats_)));
    hints.setTryHarder(thorough_);
    if (withAddOn_)
        hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    const std::optional<CodeFormat> format = FromDecoderFormat(result.format());
    if (!format)
        return std::nullopt;
    return DecodedCode{.Text = QString::fromStdWString(result.text()), .Format = *format};
}

} // namespace Korvid
