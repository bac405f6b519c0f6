/*
 * Lets a script scan a barcode or draw one. Both scan methods move to the UI thread through views_
 * and share ScanAsync, which turns the script's options into formats, a processing function and,
 * if wanted, a lookup. Drawing needs no UI thread: it checks format and size first, so that a bad
 * argument is refused by name, and then returns the image service's PNG as Base64 text.
 */
#include "ui/dialogs/scanner/CustomizingBarcode.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "navigation/IViewServices.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "platform/images/CodeFormatNames.h"
#include "platform/images/IImageService.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"
#include "ui/elements/scanner/BarcodeScannerConfigurationUtility.h"

namespace Korvid {
namespace {

/// A format by its name, exactly as written, or by its number.
CodeFormat ParseFormat(const QString& text) {
    if (const std::optional<CodeFormat> named = CodeFormatByName(text))
        return *named;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // The cast would accept any int, so membership in the list decides. Text that is no number,
    // and a number outside the list, both end at the exception below.
    if (isNumber && AllCodeFormats().contains(CodeFormat(number)))
        return CodeFormat(number);
    throw JsApiInvalidUsageException(u"Unknown barcode format : "_s + Excerpt(text));
}

// Reads one side of the image, with its own message for each way in which the value can be unfit.
// The bounds themselves pass: 0 and MaxBarcodeSide are accepted, -1 is refused.
double NumberOf(const IJsObject& size, const char* key) {
    const Value value = size.GetProperty(key);
    if (value.IsUndefined())
        throw JsApiInvalidUsageException(Format("generateBarcodeAsync needs barcodeOptions.size.{} as a number.", key));
    // A script's NaN and Infinity arrive as null, and no image has such a side.
    if (value.IsNull())
        throw JsApiInvalidUsageException(Format(
            "generateBarcodeAsync needs barcodeOptions.size.{} as a finite number, not null, NaN or Infinity.", key));
    if (!value.IsNumber())
        throw JsApiInvalidUsageException(
            Format("generateBarcodeAsync needs barcodeOptions.size.{} as a number, not {}.", key, Excerpt(value)));
    // Refused here by its name: the image service's own refusal would be taken for a fault of the client.
    const double side = value.AsDouble();
    if (side < 0 || side > IImageService::MaxBarcodeSide)
        throw JsApiInvalidUsageException(
            Format("generateBarcodeAsync needs barcodeOptions.size.{} between 0 and {}, not {}.", key,
                   IImageService::MaxBarcodeSide, Excerpt(value)));
    return side;
}

/// Width and height of the image: those of the options' "size", or 500 by 500 without options.
std::pair<double, double> SizeOf(const JsSnapshot& options) {
    // The default applies only when the options are missing altogether; options that are given
    // must hold a size with both sides.
    if (!options)
        return {CustomizingBarcode::DefaultImageSide, CustomizingBarcode::DefaultImageSide};
    const JsObjectPtr size = AsJsObject(options->GetProperty("size"));
    // A function counts as an object too, so it has to be turned away explicitly.
    if (!size || size->IsFunction())
        throw JsApiInvalidUsageException(u"generateBarcodeAsync needs barcodeOptions.size as an object."_s);
    return {NumberOf(*size, "width"), NumberOf(*size, "height")};
}

} // namespace

CustomizingBarcode::CustomizingBarcode(std::shared_ptr<IBarcodeScannerProvider> scanner,
                                       std::shared_ptr<IViewServices> views)
    : scanner_(std::move(scanner)), views_(std::move(views)) {}

std::vector<ScriptModule> CustomizingBarcode::ProvidedInterfaces() {
    using Self = CustomizingBarcode;
    return {{.Name = u"barcode"_s,
             .Wrapper = u":/ui/dialogs/scanner/barcode.js"_s,
             .Methods = {
                 {"ScanBarcodeAsync", this, &Self::ScanBarcodeAsync},
                 {"ScanBarcodeAndShowResultAsync", this, &Self::ScanBarcodeAndShowResultAsync},
                 {"GenerateBarcodeAsync", this, &Self::GenerateBarcodeAsync},
             }}};
}

Task<std::optional<Barcode>> CustomizingBarcode::ScanAsync(std::shared_ptr<IBarcodeScannerProvider> scanner,
                                                           JsSnapshot options, bool withResults) {
    // Without a scanner the call ends like a scan that brought no code, not with an error.
    if (!scanner)
        co_return std::nullopt;
    // A local of this coroutine, so the configuration lives until the scan has ended.
    const BarcodeScannerConfigurationUtility config(options ? *options : *CachedJsObject::Empty());
    co_return co_await scanner->ScanSingleBarcodeAsync(config.BarcodeFormats(), config.BarcodeProcessing(),
                                                       withResults ? config.GetResults() : nullptr);
}

Task<Undefinable<QString>> CustomizingBarcode::ScanBarcodeAsync(JsSnapshot options) {
    // The lambda is no coroutine itself: it passes its captures by value to ScanAsync, whose frame
    // keeps the provider and the options alive during the scan. ScanAsync is static for the same
    // reason and never touches this object.
    const std::optional<Barcode> code = co_await views_->RunOnUiThreadAsync(
        [scanner = scanner_, options = std::move(options)] { return ScanAsync(scanner, options, false); });
    // No code becomes undefined, which a script can tell apart from a code with empty text.
    co_return code ? Undefinable<QString>(code->Code) : Undefinable<QString>::Undefined();
}

Task<> CustomizingBarcode::ScanBarcodeAndShowResultAsync(JsSnapshot options) {
    // The scanned code is dropped here; passing true hands the script's lookup to the scanner,
    // which is the only difference from the plain scan.
    co_await views_->RunOnUiThreadAsync(
        [scanner = scanner_, options = std::move(options)] { return ScanAsync(scanner, options, true); });
}

Task<QString> CustomizingBarcode::GenerateBarcodeAsync(QString barcodeData, QString barcodeFormat,
                                                       JsSnapshot barcodeOptions) {
    // Both checks stand before the try block, so their exceptions reach the caller as they are,
    // without the wrapping and logging below.
    const CodeFormat format = ParseFormat(barcodeFormat);
    const auto [width, height] = SizeOf(barcodeOptions);
    const auto images = Service::ComponentProvider->ResolveInstance<IImageService>();
    std::exception_ptr failure;
    try {
        // The service takes the height before the width, the reverse of the pair from SizeOf. Both
        // are doubles, so the compiler would not notice a swap.
        const QByteArray png = co_await images->GetBarcodeImageAsByteArrayAsync(barcodeData, format, height, width);
        co_return QString::fromLatin1(png.toBase64());
    } catch (...) {
        // Only kept here; the block below sorts it by type once the awaiting try block has been
        // left.
        failure = std::current_exception();
    }
    try {
        std::rethrow_exception(failure);
    } catch (const ArgumentException&) {
        // The script's mistake, so at Warn as every other refusal.
        Log::LogWarn("Invalid Arguments were used for the barcode generator. {}", Describe(failure));
        throw JsApiInvalidUsageException(u"Failed to generate barcode"_s, failure);
    } catch (...) {
        // Anything but a refused argument is no mistake of the script: it is logged as fatal and
        // passed on with its type unchanged.
        Log::LogFatalException(failure,
                               u"Unhandled Exception was thrown in the ImageService - GetBarcodeImageAsByteArray."_s);
        throw;
    }
}

} // namespace Korvid
