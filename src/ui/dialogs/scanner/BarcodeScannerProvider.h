#pragma once

#include "navigation/scanner/IBarcodeScannerProvider.h"

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// Opens the scanner dialog, each time with a page and view-model of its own, and gives the code it ended with.
/// Belongs to the UI thread.
class BarcodeScannerProvider final : public IBarcodeScannerProvider,
                                     public std::enable_shared_from_this<BarcodeScannerProvider> {
public:
    explicit BarcodeScannerProvider(ComponentRepository& repository) : repository_(repository) {}

    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> barcodeFormats,
                                                        BarcodeProcessingFunction barcodeProcessing,
                                                        BarcodeLookupFunction getResults) override;

private:
    ComponentRepository& repository_;
};

} // namespace Korvid
