#pragma once

#include "framework/tasks/Task.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Korvid {

class IJsObject;

/// One scanned code.
struct Barcode {
    QString Code;
    /// The symbology by its script name, such as "QR_CODE".
    QString Format;
    /// What the code holds, as text.
    QString Data;
};

/// What a script's "barcodeScanner" object asks of a scan: the allowed formats ("barcodeFormats"), a function that
/// checks each scanned code ("barcodeProcessing") and one that takes the results ("getResults").
struct BarcodeScannerConfiguration {
    /// Nothing allows every format.
    std::optional<QStringList> BarcodeFormats;
    std::shared_ptr<IJsObject> BarcodeProcessing;
    std::shared_ptr<IJsObject> GetResults;
};

/// Scans codes with the camera in a dialog of its own. Belongs to the UI thread.
class IBarcodeScannerProvider {
public:
    virtual ~IBarcodeScannerProvider() = default;

    /// Without a results function the dialog closes after the first code. Nothing when the user cancelled, or the
    /// camera may not be used; the user has been told why.
    virtual Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QStringList> barcodeFormats,
                                                                std::shared_ptr<IJsObject> barcodeProcessing,
                                                                std::shared_ptr<IJsObject> getResults) = 0;
};

} // namespace Korvid
