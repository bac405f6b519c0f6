/*
 * Translates barcode formats to those of the ZXing library and back. Both directions search the
 * same table, so a listed pair survives the round trip, and a new format needs just one more row.
 */
#include "ui/dialogs/scanner/DecoderFormats.h"

#include <array>
#include <utility>

namespace Korvid {
namespace {

using ZXing::BarcodeFormat;

// The formats that both sides know; the others stay out of the table.
constexpr std::array<std::pair<CodeFormat, BarcodeFormat>, 16> Table{{
    {CodeFormat::AZTEC, BarcodeFormat::Aztec},
    {CodeFormat::CODABAR, BarcodeFormat::Codabar},
    {CodeFormat::CODE_39, BarcodeFormat::Code39},
    {CodeFormat::CODE_93, BarcodeFormat::Code93},
    {CodeFormat::CODE_128, BarcodeFormat::Code128},
    {CodeFormat::DATA_MATRIX, BarcodeFormat::DataMatrix},
    {CodeFormat::EAN_8, BarcodeFormat::EAN8},
    {CodeFormat::EAN_13, BarcodeFormat::EAN13},
    {CodeFormat::ITF, BarcodeFormat::ITF},
    {CodeFormat::MAXICODE, BarcodeFormat::MaxiCode},
    {CodeFormat::PDF_417, BarcodeFormat::PDF417},
    {CodeFormat::QR_CODE, BarcodeFormat::QRCode},
    {CodeFormat::RSS_14, BarcodeFormat::DataBar},
    {CodeFormat::RSS_EXPANDED, BarcodeFormat::DataBarExpanded},
    {CodeFormat::UPC_A, BarcodeFormat::UPCA},
    {CodeFormat::UPC_E, BarcodeFormat::UPCE},
}};

} // namespace

BarcodeFormat ToDecoderFormat(CodeFormat format) {
    // No value occurs twice on either side of the table, so the first match is the only one and
    // the order of the rows does not matter.
    for (const auto& [ours, theirs] : Table) {
        if (ours == format)
            return theirs;
    }
    // None has no bits set, so a caller that ORs several formats together gains nothing from an
    // unlisted one.
    return BarcodeFormat::None;
}

std::optional<CodeFormat> FromDecoderFormat(BarcodeFormat format) {
    for (const auto& [ours, theirs] : Table) {
        if (theirs == format)
            return ours;
    }
    return std::nullopt;
}

} // namespace Korvid
