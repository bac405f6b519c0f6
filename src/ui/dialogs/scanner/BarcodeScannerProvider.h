#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "platform/media/IScannerFrameSource.h"

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// Opens the scanner dialog, each time with a page and view-model of its own, and gives the code it ended with. One
/// dialog at a time: a scan asked for while one is open gives no code. Belongs to the UI thread.
class BarcodeScannerProvider final : public IBarcodeScannerProvider,
                                     public std::enable_shared_from_this<BarcodeScannerProvider> {
public:
    BarcodeScannerProvider(ComponentRepository& repository, std::shared_ptr<IScannerFrameSource> frames)
        : repository_(repository), frames_(std::move(frames)) {}

    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> barcodeFormats,
                                                        BarcodeProcessingFunction barcodeProcessing,
                                                        BarcodeLookupFunction getResults) override;

private:
    ComponentRepository& repository_;
    /// Each dialog's page gets this same source, which lives from one dialog to the next.
    const std::shared_ptr<IScannerFrameSource> frames_;
    bool isDialogOpen_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
