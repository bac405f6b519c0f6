/*
 * Turns a script's verdict into the enum by exact comparison, so "Valid" or an empty text gives no
 * verdict.
 */
#include "navigation/scanner/ScannerTypes.h"

namespace Korvid {

std::optional<BarcodeProcessingResultOption> ProcessingResultOptionFromName(QStringView name) {
    if (name == u"valid")
        return BarcodeProcessingResultOption::valid;
    if (name == u"invalid")
        return BarcodeProcessingResultOption::invalid;
    return std::nullopt;
}

} // namespace Korvid
