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

namespace {

/// How the library reads the first plane of a frame in this format; nothing where it cannot.
std::optional<ZXing::ImageFormat> PlaneFormatOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        return ZXing::ImageFormat::BGRX;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        return ZXing::ImageFormat::XRGB;
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
        return ZXing::ImageFormat::XBGR;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        return ZXing::ImageFormat::RGBX;
    // Their first plane is the luminance, one byte a pixel.
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
        return ZXing::ImageFormat::Lum;
    default:
        return std::nullopt;
    }
}

std::optional<DecodedCode> Read(const ZXing::ImageView& image, int formats, bool thorough, bool withAddOn) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormats(ZXing::BarcodeFormat(formats)));
    hints.setTryHarder(thorough);
    if (withAddOn)
        hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    const ZXing::Result result = ZXing::ReadBarcode(image, hints);
    if (!result.isValid())
        return std::nullopt;
    const std::optional<CodeFormat> format = FromDecoderFormat(result.format());
    if (!format)
        return std::nullopt;
    return DecodedCode{.Text = QString::fromStdWString(result.text()), .Format = *format};
}

} // namespace

std::optional<DecodedCode> FrameDecoding::Decode(const QImage& picture) const {
    if (findsNothing_ || picture.isNull())
        return std::nullopt;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    return Read(view, formats_, thorough_, withAddOn_);
}

std::optional<DecodedCode> FrameDecoding::Decode(const QVideoFrame& source) const {
    if (findsNothing_ || !source.isValid())
        return std::nullopt;
    const std::optional<ZXing::ImageFormat> format = PlaneFormatOf(source.pixelFormat());
    QVideoFrame frame = source;
    if (!format || !frame.map(QVideoFrame::ReadOnly))
        return Decode(source.toImage());
    const ZXing::ImageView view(frame.bits(0), frame.width(), frame.height(), *format, frame.bytesPerLine(0));
    std::optional<DecodedCode> code = Read(view, formats_, thorough_, withAddOn_);
    frame.unmap();
    return code;
}

} // namespace Korvid
