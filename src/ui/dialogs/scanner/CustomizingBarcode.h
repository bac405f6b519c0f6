#pragma once

#include "navigation/scanner/ICustomizingBarcode.h"
#include "navigation/scanner/ScannerTypes.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

namespace Korvid {

class IBarcodeScannerProvider;
class IViewServices;

/// The script module "barcode/v1": a scan in the scanner dialog, which returns the code or shows what the script
/// finds for it, and a barcode drawn as a PNG. The scanner runs on the UI thread. Stateless; any thread.
class CustomizingBarcode final : public ICustomizationInterfaceProvider, public ICustomizingBarcode {
public:
    /// The image side of "generateBarcodeAsync" when the script gives no options.
    static constexpr double DefaultImageSide = 500;

    CustomizingBarcode(std::shared_ptr<IBarcodeScannerProvider> scanner, std::shared_ptr<IViewServices> views);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// A "getResults" option is ignored here.
    Task<Undefinable<QString>> ScanBarcodeAsync(JsSnapshot options) override;
    Task<> ScanBarcodeAndShowResultAsync(JsSnapshot options) override;
    /// `barcodeOptions` is `{size: {width, height}}`; without it the image is 500 by 500.
    Task<QString> GenerateBarcodeAsync(QString barcodeData, QString barcodeFormat, JsSnapshot barcodeOptions) override;

private:
    /// Runs the scanner with the script's options; with `withResults` the script's lookup too.
    static Task<std::optional<Barcode>> ScanAsync(std::shared_ptr<IBarcodeScannerProvider> scanner, JsSnapshot options,
                                                  bool withResults);

    const std::shared_ptr<IBarcodeScannerProvider> scanner_;
    const std::shared_ptr<IViewServices> views_;
};

} // namespace Korvid
