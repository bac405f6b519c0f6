/*
 * Runs the camera and the file picker, each behind its permission checks. The public methods wait
 * until the UI is initialized and then move to the UI thread, where CaptureAsync and PickAsync do
 * the work. A refused permission ends in an alert and no file; a failure of the camera or the
 * picker goes to the error page and also gives no file, while a cancellation is rethrown to the
 * caller. The lambdas capture a bare `this`, so the caller keeps the object alive until the task
 * has ended.
 */
#include "ui/services/views/PicturesAndFiles.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/files/IFileManager.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {
namespace {

/// A photo is stored at half its quality: it is meant as a record, not as a picture.
constexpr int PhotoQualityPercent = 50;

} // namespace

PicturesAndFiles::PicturesAndFiles(IViewServices& views, std::shared_ptr<IMediaProvider> mediaProvider)
    : views_(views), mediaProvider_(std::move(mediaProvider)) {}

Task<std::optional<FileInfo>> PicturesAndFiles::TakePictureAsync(std::optional<PictureOption> options) {
    co_await views_.WaitForUiInitializedAsync();
    // The exchange sets the flag and reads its old value in one step, so of two calls on different
    // threads only one gets past it.
    if (isCapturing_.exchange(true)) {
        Log::LogDebug("TakePhoto, Dialog already shown, do nothing");
        co_return std::nullopt;
    }
    // Clears the flag on every way out, exceptions included. It stands after the early return, as
    // a refused second call would otherwise clear the flag of the capture that is still running.
    struct Reset {
        std::atomic<bool>& Flag;
        ~Reset() { Flag = false; }
    } const reset{isCapturing_};
    // A popup that is still open gets to close before the camera comes up; without a navigation
    // helper there is nothing to wait for.
    co_await views_.RunOnUiThreadAsync([] {
        return Service::NavigationHelper.IsSet() ? Service::NavigationHelper->WaitForPopupCloseAsync() : Task<>();
    });
    co_return co_await views_.RunOnUiThreadAsync([this, options] { return CaptureAsync(options); });
}

// Asks for the camera first and for the storage second. The first refusal ends the capture, so the
// user sees one alert and not two.
Task<std::optional<FileInfo>> PicturesAndFiles::CaptureAsync(std::optional<PictureOption> options) {
    const auto permissions = Service::PlatformServices->Permissions();
    if (!co_await permissions->GetIsCameraAllowedAsync()) {
        Log::LogInfo("TakePhotoProvider, User cancelled CameraPermissionRequired");
        co_await ShowPermissionAlertAsync(u"TakePhotoProvider_Alert_CameraPermissionRequired"_s,
                                          u"TakePhotoProvider_Alert_CameraPermissionInstructions"_s);
        co_return std::nullopt;
    }
    if (!co_await permissions->GetIsStorageReadAllowedAsync()) {
        Log::LogInfo("TakePhotoProvider, User cancelled StoragePermissionRequired");
        co_await ShowPermissionAlertAsync(u"FilePicker_Alert_StoragePermissionRequired"_s,
                                          u"FilePicker_Alert_StoragePermissionInstructions"_s);
        co_return std::nullopt;
    }

    // C++ allows no co_await in a catch block, so the failure is carried out of it and handled
    // below.
    std::exception_ptr failure;
    try {
        // Thrown inside the try, so that a missing camera is reported on the error page like a
        // failed one.
        if (!mediaProvider_)
            throw NotSupportedException(u"This device has no camera."_s);
        const std::optional<int> maxPixelDimension = options ? options->MaxPixelDimension : std::nullopt;
        const std::shared_ptr<IMediaFile> photo =
            co_await mediaProvider_->TakePhotoAsync(maxPixelDimension, PhotoQualityPercent);
        if (!photo) {
            Log::LogDebug("TakePhoto, User cancelled the action");
            co_return std::nullopt;
        }
        // Without options or without a limit the value is 0, and 0 > 0 skips the resize; a limit
        // of 1024 resizes to 1024. The file info is read afterwards, from the file as the resize
        // left it.
        if (maxPixelDimension.value_or(0) > 0)
            co_await photo->ResizeAsync(*maxPixelDimension);
        co_return co_await Service::FileManager->GetFileInfoAsync(photo->Path());
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation is no error to show: the caller that waits has to see it as one.
    if (IsCancellation(failure))
        std::rethrow_exception(failure);
    co_await views_.ShowErrorOnErrorPageAsync(failure, JsActionsUtil::ThrownMessage(u"TakePhoto"_s));
    co_return std::nullopt;
}

Task<std::optional<FileInfo>> PicturesAndFiles::SelectFileAsync(std::optional<QString> formatCategory,
                                                                QString actionText, QString caller) {
    co_await views_.WaitForUiInitializedAsync();
    co_return co_await views_.RunOnUiThreadAsync(
        [this, formatCategory, actionText, caller] { return PickAsync(formatCategory, actionText, caller); });
}

// `caller` is the name that goes into the error text, since more than one public call ends up in
// this picker.
Task<std::optional<FileInfo>> PicturesAndFiles::PickAsync(std::optional<QString> formatCategory, QString actionText,
                                                          QString caller) {
    // Held for the whole method, so that the permission check and the picker use the same service
    // object across the waits.
    const std::shared_ptr<IPlatformServices> platform = Service::PlatformServices.Get();
    if (!co_await platform->Permissions()->GetIsStorageReadAllowedAsync()) {
        Log::LogInfo("SelectFileAsync, User cancelled StoragePermissionRequired");
        co_await ShowPermissionAlertAsync(u"FilePicker_Alert_StoragePermissionRequired"_s,
                                          u"FilePicker_Alert_StoragePermissionInstructions"_s);
        co_return std::nullopt;
    }
    std::exception_ptr failure;
    try {
        co_return co_await platform->SelectFileAsync(formatCategory, actionText);
    } catch (...) {
        failure = std::current_exception();
    }
    if (IsCancellation(failure))
        std::rethrow_exception(failure);
    co_await views_.ShowErrorOnErrorPageAsync(failure, JsActionsUtil::ThrownMessage(caller));
    co_return std::nullopt;
}

// Both arguments are keys, looked up here, and not texts to show as they are.
Task<> PicturesAndFiles::ShowPermissionAlertAsync(QString titleKey, QString instructionsKey) {
    return views_.ShowAlertAsync(Texts::General(titleKey), Texts::General(instructionsKey),
                                 Texts::General("Alert_GotIt"));
}

} // namespace Korvid
