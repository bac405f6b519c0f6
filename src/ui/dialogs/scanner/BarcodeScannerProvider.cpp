#include "ui/dialogs/scanner/BarcodeScannerProvider.h"

#include "data/facades/IDataManager.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/texts/Texts.h"
#include "framework/components/ComponentContainer.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/images/CodeFormatNames.h"
#include "platform/images/IImageService.h"
#include "platform/media/ISoundPlayer.h"
#include "sync/facades/ISynchronizationManager.h"
#include "ui/dialogs/scanner/BarcodeScannerPage.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

/// Whether the camera may be used; where it may not, the user is told how to allow it. A platform without permissions
/// allows it.
Task<bool> CameraAllowedAsync() {
    const auto permissions = Service::PlatformServices.IsSet() ? Service::PlatformServices->Permissions() : nullptr;
    if (!permissions || co_await permissions->GetIsCameraAllowedAsync())
        co_return true;
    Log::LogInfo("The barcode scanner may not use the camera.");
    co_await Service::ViewServices->ShowAlertAsync(
        Texts::General(u"TakePhotoProvider_Alert_CameraPermissionRequired"_s),
        Texts::General(u"TakePhotoProvider_Alert_CameraPermissionInstructions"_s), Texts::General(u"Alert_GotIt"_s));
    co_return false;
}

} // namespace

Task<std::optional<Barcode>>
BarcodeScannerProvider::ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> barcodeFormats,
                                               BarcodeProcessingFunction barcodeProcessing,
                                               BarcodeLookupFunction getResults) {
    thread_.Check();
    // One camera serves one dialog, and a web page may ask again before the user has answered: a second scan meanwhile
    // is answered as a cancelled one. Tested and set before the first wait.
    if (isDialogOpen_) {
        Log::LogInfo("A barcode scan was asked for while the scanner is open, and is answered as cancelled.");
        co_return std::nullopt;
    }
    isDialogOpen_ = true;
    const auto self = shared_from_this();
    const auto closed = qScopeGuard([this] { isDialogOpen_ = false; });
    if (!co_await CameraAllowedAsync())
        co_return std::nullopt;
    // The container, and with it the page, goes once the dialog is over; the managers stay while it is open.
    ComponentContainer container(repository_);
    const auto data = container.TryResolveInstance<IDataManager>();
    const auto synchronization = container.TryResolveInstance<ISynchronizationManager>();
    const auto page = container.ResolveInstance<BarcodeScannerPage>();
    const auto viewModel = Make<BarcodeScannerViewModel>(BarcodeScannerServices{
        .Settings = Service::SettingsStorageProvider.IsSet() ? Service::SettingsStorageProvider.Get() : nullptr,
        .Sounds = container.TryResolveInstance<ISoundPlayerProvider>(),
        .Images = container.TryResolveInstance<IImageService>(),
        .Changes = {.QueryPerformed = data ? &data->QueryPerformed : nullptr,
                    .SavedData = data ? &data->DataChanged : nullptr,
                    .SynchronizedData = synchronization ? &synchronization->DataChanged : nullptr}});
    viewModel->SetScannerMode(getResults ? BarcodeScannerMode::ScanAndGetResults : BarcodeScannerMode::ScanOneAndClose);
    viewModel->SetPossibleFormats(barcodeFormats ? *barcodeFormats : AllCodeFormats());
    viewModel->SetBarcodeProcessing(std::move(barcodeProcessing));
    viewModel->SetGetResults(std::move(getResults));
    page->SetModel(viewModel);
    viewModel->SetView(page);

    Log::LogDebug("The barcode scanner opens");
    co_await page->ShowDialogAsync();
    viewModel->Dispose();
    const bool scanned = !viewModel->IsCancelled() && !viewModel->Results().isEmpty();
    Log::LogDebug("The barcode scanner closed {}", scanned ? "with a code" : "without a code");
    if (!scanned)
        co_return std::nullopt;
    const ScanResult first = *viewModel->Results().first();
    co_return Barcode{.Code = first.Code, .Format = first.Format, .Data = first.Data};
}

} // namespace Korvid
