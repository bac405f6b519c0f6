/*
 * Looks for one barcode in a picture or camera frame with the ZXing library. The constructor boils
 * the wanted formats down to a bit set and flags, which both Decode overloads pass to Read. A
 * frame is read in its own memory if it offers a plane, and is otherwise converted to a picture
 * and sent through the other overload.
 */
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
    // An empty set would make the library look for every format, so it is caught here. MSI alone
    // gives 0 and finds nothing; MSI with QR_CODE keeps the QR bit and finds QR codes. An add-on
    // alone also gives 0.
    findsNothing_ = formats_ == 0;
}

namespace {

/// How the library reads a plane of this layout.
ZXing::ImageFormat DecoderFormatOf(ICameraFrame::PlaneLayout layout) {
    switch (layout) {
    case ICameraFrame::PlaneLayout::Bgrx:
        return ZXing::ImageFormat::BGRX;
    case ICameraFrame::PlaneLayout::Xrgb:
        return ZXing::ImageFormat::XRGB;
    case ICameraFrame::PlaneLayout::Xbgr:
        return ZXing::ImageFormat::XBGR;
    case ICameraFrame::PlaneLayout::Rgbx:
        return ZXing::ImageFormat::RGBX;
    case ICameraFrame::PlaneLayout::Luminance:
        break;
    }
    return ZXing::ImageFormat::Lum;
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
    // A code whose format has no counterpart here is dropped, although the library could read it.
    const std::optional<CodeFormat> format = FromDecoderFormat(result.format());
    if (!format)
        return std::nullopt;
    return DecodedCode{.Text = QString::fromStdWString(result.text()), .Format = *format};
}

} // namespace

std::optional<DecodedCode> FrameDecoding::Decode(const QImage& picture) const {
    if (findsNothing_ || picture.isNull())
        return std::nullopt;
    // The view only points into this image, so it must outlive the call to Read. Rows are padded
    // to four bytes: at a width of 101 each takes 104, hence the explicit row length.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    return Read(view, formats_, thorough_, withAddOn_);
}

std::optional<DecodedCode> FrameDecoding::Decode(const ICameraFrame& frame) const {
    if (findsNothing_)
        return std::nullopt;
    std::optional<DecodedCode> code;
    // The view of the plane is used up inside the callback; only the decoded text and format leave
    // it.
    const bool read = frame.ReadPlane([&](const ICameraFrame::Plane& plane) {
        const ZXing::ImageView view(plane.Bits, plane.Width, plane.Height, DecoderFormatOf(plane.Layout),
                                    plane.BytesPerLine);
        code = Read(view, formats_, thorough_, withAddOn_);
    });
    // A plane that was read but held no code counts as an answer. The slower way through a picture
    // is taken only when ReadPlane reports false.
    return read ? code : Decode(frame.ToImage());
}

} // namespace Korvid
