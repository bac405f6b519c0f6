#pragma once

#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"

#include <QString>

namespace Korvid {

/// What the script module "barcode/v1" does, for the modules that offer the same functions. Any thread.
class ICustomizingBarcode {
public:
    virtual ~ICustomizingBarcode() = default;

    /// The text of the first code that the script's "barcodeProcessing" let through; undefined when the user closed
    /// the scanner. `options` may be empty.
    virtual Task<Undefinable<QString>> ScanBarcodeAsync(JsSnapshot options) = 0;
    /// Shows what the script's "getResults" finds for each code, until the user closes the scanner.
    virtual Task<> ScanBarcodeAndShowResultAsync(JsSnapshot options) = 0;
    /// Base64 of a PNG of the code. `barcodeFormat` is a format's name, or its number as text.
    virtual Task<QString> GenerateBarcodeAsync(QString barcodeData, QString barcodeFormat,
                                               JsSnapshot barcodeOptions) = 0;
};

} // namespace Korvid
