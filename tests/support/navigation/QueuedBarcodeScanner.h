#pragma once

#include "navigation/scanner/IBarcodeScannerProvider.h"

#include <QStringList>

namespace Korvid {

/// Hands out the codes that a test queues, in `Format`; nothing once they are used up, as when the user cancels.
/// Remembers what the last scan was asked for.
class QueuedBarcodeScanner : public IBarcodeScannerProvider {
public:
    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> formats,
                                                        BarcodeProcessingFunction processing,
                                                        BarcodeLookupFunction) override {
        ++Scans;
        Formats = std::move(formats);
        HadProcessing = processing != nullptr;
        if (Codes.isEmpty())
            co_return std::nullopt;
        const QString code = Codes.takeFirst();
        co_return Barcode{.Code = code, .Format = Format, .Data = code};
    }

    QStringList Codes;
    CodeFormat Format = CodeFormat::QR_CODE;
    std::optional<QList<CodeFormat>> Formats;
    bool HadProcessing = false;
    int Scans = 0;
};

} // namespace Korvid
