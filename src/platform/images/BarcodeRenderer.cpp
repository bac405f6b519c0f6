/*
 * Draws a code as black bars or modules on a transparent image. `RenderBarcode` finds the format's
 * table row, `Encode` has zint draw the symbol at one pixel per module and turns it into an alpha
 * mask, and the mask is then enlarged by whole factors and centred. Whole factors keep all modules
 * equally wide, which scanners depend on.
 */
#include "platform/images/BarcodeRenderer.h"

#include "framework/errors/Exception.h"

#include <QPainter>

#include <zint.h>

namespace Korvid {
namespace {

struct Symbology {
    CodeFormat Format;
    // The library's number for the symbology. It is not unique here: EAN-8 and EAN-13 share one
    // and differ by their patterns.
    int Id;
    /// Its bars may be of any height.
    bool IsLinear;
    /// What the code must look like, where the library would otherwise pad or alter it without a word.
    const char* Pattern = nullptr;
};

// A format without a row is refused by `SymbologyOf`. The patterns reject what zint would complete
// by itself: "123" fails for ITF, which encodes digits in pairs.
constexpr Symbology Symbologies[] = {
    {CodeFormat::AZTEC, BARCODE_AZTEC, false},
    {CodeFormat::CODABAR, BARCODE_CODABAR, true},
    {CodeFormat::CODE_39, BARCODE_CODE39, true},
    {CodeFormat::CODE_93, BARCODE_CODE93, true},
    {CodeFormat::CODE_128, BARCODE_CODE128, true},
    {CodeFormat::DATA_MATRIX, BARCODE_DATAMATRIX, false},
    {CodeFormat::EAN_8, BARCODE_EANX, true, R"(\d{7,8})"},
    {CodeFormat::EAN_13, BARCODE_EANX, true, R"(\d{12,13})"},
    {CodeFormat::ITF, BARCODE_C25INTER, true, R"((\d\d)+)"},
    {CodeFormat::MAXICODE, BARCODE_MAXICODE, false},
    {CodeFormat::PDF_417, BARCODE_PDF417, false},
    {CodeFormat::QR_CODE, BARCODE_QRCODE, false},
    {CodeFormat::RSS_14, BARCODE_DBAR_OMN, true},
    {CodeFormat::RSS_EXPANDED, BARCODE_DBAR_EXP, true},
    {CodeFormat::UPC_A, BARCODE_UPCA, true, R"(\d{11,12})"},
    {CodeFormat::UPC_E, BARCODE_UPCE, true, R"([01]\d{6,7})"},
    {CodeFormat::MSI, BARCODE_MSI_PLESSEY, true},
    {CodeFormat::PLESSEY, BARCODE_PLESSEY, true},
    {CodeFormat::IMB, BARCODE_USPS_IMAIL, false},
};

const Symbology& SymbologyOf(CodeFormat format) {
    const auto found = std::ranges::find(Symbologies, format, &Symbology::Format);
    if (found == std::end(Symbologies))
        throw ArgumentException(Format("The barcode format {} cannot be drawn.", int(format)));
    return *found;
}

// The pattern must cover the whole code, so nine digits do not pass as an EAN-8 by their first
// eight.
bool Matches(const QString& code, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1StringView(pattern))).match(code).hasMatch();
}

/// Adapts the library's symbol, and answers the code in the form that it expects.
QString Prepare(zint_symbol& symbol, const QString& code, CodeFormat format) {
    // Seven digits keep the general EAN symbology, which works out the check digit itself.
    if (format == CodeFormat::EAN_8 && code.size() == 8)
        symbol.symbology = BARCODE_EANX_CHK; // Otherwise eight digits are the start of an EAN-13.
    // Plain Code 39 has no lower-case letters, so "abc" needs the extended form.
    if (format == CodeFormat::CODE_39 && !Matches(code, R"([0-9A-Z\-. $/+%]*)"))
        symbol.symbology = BARCODE_EXCODE39;
    // Codabar needs a start and a stop letter from A to D: "1234" is sent as "A1234A", while a
    // code that already has such a letter goes unchanged.
    if (format == CodeFormat::CODABAR && Matches(code, "[^A-Da-d]+"))
        return u'A' + code + u'A';
    // Application identifiers are written in round brackets, as in "(01)".
    if (format == CodeFormat::RSS_EXPANDED)
        symbol.input_mode = GS1_MODE | GS1PARENS_MODE;
    if (format == CodeFormat::DATA_MATRIX)
        symbol.option_3 = DM_SQUARE;
    return code;
}

/// The symbol at one pixel per module.
QImage Encode(const QString& code, const Symbology& symbology) {
    if (symbology.Pattern && !Matches(code, symbology.Pattern))
        throw ArgumentException(u"The code does not have the digits that its barcode format needs."_s);
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = symbology.Id;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    // At scale 1 zint's raster output has two pixels per module, so one half gives one.
    symbol->scale = 0.5f;
    symbol->guard_descent = 0;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;
    const QByteArray data = Prepare(*symbol, code, symbology.Format).toUtf8();
    const int result =
        ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const uchar*>(data.data()), int(data.size()), 0);
    // Tested first because this code also lies in the error range below. Results under
    // `ZINT_ERROR` are warnings, and the symbol is still drawn.
    if (result == ZINT_ERROR_MEMORY)
        throw std::bad_alloc();
    if (result >= ZINT_ERROR)
        throw ArgumentException(QString::fromUtf8(symbol->errtxt));

    // This image borrows zint's bitmap, whose rows are not padded to four bytes, hence the
    // explicit row length. The conversion that follows makes a copy, which may outlive `symbol`.
    const QImage paper(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height, symbol->bitmap_width * 3,
                       QImage::Format_RGB888);
    QImage ink = paper.convertToFormat(QImage::Format_Grayscale8);
    // Black is 0 in greyscale but must be opaque, so inverting gives ink an alpha of 255 and paper
    // 0.
    ink.invertPixels();
    ink.reinterpretAsFormat(QImage::Format_Alpha8);
    // One row from the middle is enough for linear codes, as it can be stretched to any height.
    return symbology.IsLinear ? ink.copy(0, ink.height() / 2, ink.width(), 1) : ink;
}

} // namespace

// A zero size is accepted and yields the smallest image that holds the symbol; a size too small
// for the modules is enlarged likewise.
QImage RenderBarcode(const QString& code, CodeFormat format, QSize size) {
    if (!size.isValid())
        throw ArgumentException(u"The size of a barcode cannot be negative."_s);
    const Symbology& symbology = SymbologyOf(format);
    const QImage modules = Encode(code, symbology);

    QImage image(size.expandedTo(modules.size()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw Exception(Format("There is no memory for an image of {} by {} pixels.", size.width(), size.height()));
    // The image is at least as large as the symbol, so both factors are 1 or more.
    const int across = image.width() / modules.width();
    const int down = image.height() / modules.height();
    // A linear code of 95 modules in 200 by 50 pixels is drawn 190 by 50, with 5 pixels free on
    // each side. A matrix of 21 by 21 in 100 by 60 takes the smaller factor, 2, and stays square
    // at 42 by 42.
    const QSize drawn =
        symbology.IsLinear ? QSize(modules.width() * across, image.height()) : modules.size() * std::min(across, down);
    const QSize margin = image.size() - drawn;
    image.fill(Qt::transparent);
    QPainter(&image).drawImage(margin.width() / 2, margin.height() / 2,
                               modules.convertToFormat(image.format()).scaled(drawn));
    return image;
}

} // namespace Korvid
