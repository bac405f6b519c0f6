#pragma once

#include "navigation/scanner/ScannerTypes.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

/// Turns a script's scanner options ("barcodeFormats", "barcodeProcessing", "getResults") into the formats and two
/// native functions that the scanner works with; only these functions touch the script. Immutable once built.
class BarcodeScannerConfigurationUtility {
public:
    /// Reads the options once: on the script thread, or from a snapshot on any thread. Missing keys are fine.
    explicit BarcodeScannerConfigurationUtility(const IJsObject& options);

    /// Null when the script named none. Names that spell no format are dropped, so this may be empty.
    const std::optional<QList<CodeFormat>>& BarcodeFormats() const { return barcodeFormats_; }
    /// Empty when the script gave no "barcodeProcessing".
    const BarcodeProcessingFunction& BarcodeProcessing() const { return barcodeProcessing_; }
    /// Empty when the script gave no "getResults".
    const BarcodeLookupFunction& GetResults() const { return getResults_; }

    /// One view-model per item whose "type" and "props" give an element, with the ids "Result0", "Result1", ... On
    /// the UI thread, from snapshots; it does not wait.
    static QList<std::shared_ptr<ObservableObject>> BuildElementModelsForData(const ValueList& items);

private:
    static Task<std::optional<BarcodeProcessingResult>> ProcessAsync(JsObjectPtr function, QString text);
    static Task<std::optional<BarcodeSearchResult>> LookUpAsync(JsObjectPtr function, QString text);

    std::optional<QList<CodeFormat>> barcodeFormats_;
    BarcodeProcessingFunction barcodeProcessing_;
    BarcodeLookupFunction getResults_;
};

} // namespace Korvid
