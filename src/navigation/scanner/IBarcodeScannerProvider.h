#pragma once

#include "navigation/scanner/ScannerTypes.h"

namespace Korvid {

/// Scans codes with the camera in a dialog of its own. Belongs to the UI thread.
class IBarcodeScannerProvider {
public:
    virtual ~IBarcodeScannerProvider() = default;

    /// `barcodeFormats` null allows every format. Without a lookup function the dialog closes after the first
    /// accepted code; with one it shows what the lookup found for each code until the user closes it. Nothing when
    /// the user cancelled, or the camera may not be used (the user has been told why), or a scanner is open already.
    virtual Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> barcodeFormats,
                                                                BarcodeProcessingFunction barcodeProcessing,
                                                                BarcodeLookupFunction getResults) = 0;
};

} // namespace Korvid
