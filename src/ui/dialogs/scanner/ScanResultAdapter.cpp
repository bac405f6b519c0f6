/*
 * Keeps one list entry per scanned code and dialog, draws its barcode and signals its arrival.
 * GetObject looks the entry up in a cache shared by the dialogs; a miss creates it and starts
 * DrawAsync, which fills in the image later. The entry refers to its dialog weakly and asks it for
 * the image service, the sounds and its own removal, so each of these steps is skipped once the
 * dialog is gone.
 */
#include "ui/dialogs/scanner/ScanResultAdapter.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/caching/ObjectCache.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/images/IImageService.h"
#include "ui/dialogs/scanner/BarcodeScannerViewModel.h"
#include "ui/elements/barcode/BarcodePlate.h"
#include "ui/theme/images/PngDataUrl.h"

namespace Korvid {
namespace {

// Falls back to 16 when no device configuration is set; a fraction is cut off, so 20.8 gives 20.
int HeadlineHeight() {
    return Service::DeviceConfiguration.IsSet() ? static_cast<int>(Service::DeviceConfiguration->Headline4()) : 16;
}

} // namespace

ScanResultAdapter::ScanResultAdapter(SharedResult result, std::weak_ptr<BarcodeScannerViewModel> owner)
    : result_(std::move(result)), owner_(std::move(owner)), imageHeight_(HeadlineHeight()) {}

std::shared_ptr<ScanResultAdapter> ScanResultAdapter::GetObject(const SharedResult& result,
                                                                const std::shared_ptr<BarcodeScannerViewModel>& owner) {
    using Key = WeakObjectCacheKey<const ScanResult, BarcodeScannerViewModel>;
    // The cache is shared by every dialog, and only the UI thread may use it.
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static ObjectCache<Key, ScanResultAdapter> cache([](const Key& key) {
        const auto [result, owner] = key.Params();
        return CreateObject(result, owner);
    });
    return cache.GetObject(Key(result, owner));
}

std::shared_ptr<ScanResultAdapter>
ScanResultAdapter::CreateObject(const SharedResult& result, const std::shared_ptr<BarcodeScannerViewModel>& owner) {
    auto adapter = Make<ScanResultAdapter>(result, owner);
    // Not awaited: the entry can be in the list with an empty ImageSource before its drawing is
    // ready.
    Detach(adapter->DrawAsync());
    return adapter;
}

Task<> ScanResultAdapter::DrawAsync() {
    // Held weakly so that a drawing under way does not keep a removed entry alive. After the await
    // this object may be gone, hence the copy of the result and the lock before the image is set.
    const std::weak_ptr<ScanResultAdapter> weak = Shared(this);
    const auto owner = owner_.lock();
    const auto images = owner ? owner->ImageService() : nullptr;
    if (!images)
        co_return;
    const ScanResult result = *result_;
    QImage drawn;
    try {
        // The width is three times the height, so a headline of 16 asks for 48 by 16.
        drawn = co_await images->GetBarcodeImageAsync(result.Code, result.Format, ImageHeight(), ImageWidth());
    } catch (const ArgumentException& refused) {
        // A code that was read can still be one that the writer refuses; the entry then shows its text alone.
        Log::LogDebug("A scanned code could not be drawn: {}", refused.Message());
        co_return;
    }
    const auto alive = weak.lock();
    if (alive && !drawn.isNull())
        alive->SetImageSource(PngDataUrlOf(OnWhitePlate(drawn, result.Format)));
}

void ScanResultAdapter::Delete() {
    if (const auto owner = owner_.lock())
        owner->Delete(*this);
}

Task<> ScanResultAdapter::NotifyAddedAsync() {
    if (IsAdded())
        co_return;
    // Keeps the entry alive until the sound has ended, even if it is deleted from the list
    // meanwhile.
    const auto self = Shared(this);
    // Set before the await, since this flag is what turns away a second call while the sound
    // plays. Such a call returns before it reaches firstNotification_, so it does not use up the
    // first-time sound.
    SetIsAdded(true);
    const bool first = std::exchange(firstNotification_, false);
    if (const auto owner = owner_.lock()) {
        using Sounds = BarcodeScannerViewModel::Sounds;
        co_await owner->PlaySoundAsync(first ? Sounds::CodeScanned : Sounds::CodeExists);
    }
    SetIsAdded(false);
}

} // namespace Korvid
