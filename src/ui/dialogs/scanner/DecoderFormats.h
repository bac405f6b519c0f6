#pragma once

#include "platform/images/CodeFormat.h"

#include <QList>

#include <ZXing/BarcodeFormat.h>

#include <optional>

namespace Korvid {

/// The decoding library's format for ours; None where it has none (MSI, PLESSEY, IMB, UPC_EAN_EXTENSION).
ZXing::BarcodeFormat ToDecoderFormat(CodeFormat format);
/// Ours for the decoding library's; nothing for one that we do not name.
std::optional<CodeFormat> FromDecoderFormat(ZXing::BarcodeFormat format);

} // namespace Korvid
