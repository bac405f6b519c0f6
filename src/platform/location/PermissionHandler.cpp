/*
 * Obtains a location permission in steps: HandlePermissionAsync reads the current level without
 * asking, shows the script's message if that level is too low, and then lets the device ask. The
 * comparisons rely on PermissionStatus rising from deniedOrUnknown through whenInUse to always.
 * The highest level whose message was shown is kept in the settings, which holds the message back
 * until RemovePermissionRequestedSettingAsync deletes the record.
 */
#include "platform/location/PermissionHandler.h"

#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/texts/Texts.h"
#include "platform/desktop/IDevicePermissions.h"

namespace Korvid {
namespace {

struct PermissionHandlerSettings {
    // This name and the key below identify stored data; after a change to either, an existing
    // record is no longer found and the message appears again.
    static constexpr auto SettingsName = "Korvid.Services.GeolocationService.PermissionHandlerSettings";
    static constexpr auto LevelKey = "AlreadyShownMessageForRequestedPermission";

    static PermissionHandlerSettings FromValue(const Value& stored) {
        for (const PermissionStatus level : {PermissionStatus::whenInUse, PermissionStatus::always}) {
            if (stored[LevelKey] == NameOf(level))
                return {level};
        }
        // A missing or unknown name counts as nothing shown, since deniedOrUnknown is below both
        // levels that can be requested.
        return {};
    }

    Value ToValue() const { return ValueMap{{LevelKey, NameOf(AlreadyShownMessageForRequestedPermission)}}; }

    PermissionStatus AlreadyShownMessageForRequestedPermission = PermissionStatus::deniedOrUnknown;
};

} // namespace

PermissionHandler::PermissionHandler(std::shared_ptr<IDevicePermissions> permissions,
                                     std::shared_ptr<ISettingsStorageProvider> settings, ShowNotice showNotice)
    : permissions_(std::move(permissions)), settings_(std::move(settings)), showNotice_(std::move(showNotice)) {}

Task<PermissionStatus> PermissionHandler::GetPermissionStatusAsync() {
    thread_.Check();
    // The higher level is tried first, so a device that allows both reports always. Passing false
    // only reads the state.
    if (co_await permissions_->GetIsGpsTrackingAllowedAsync(false))
        co_return PermissionStatus::always;
    if (co_await permissions_->GetIsLocationAllowedAsync(false))
        co_return PermissionStatus::whenInUse;
    co_return PermissionStatus::deniedOrUnknown;
}

Task<bool> PermissionHandler::HandlePermissionAsync(PermissionStatus requested, QString message) {
    thread_.Check();
    // Any current status would satisfy the comparison below for this value, so the request would
    // pass as granted.
    if (requested == PermissionStatus::deniedOrUnknown)
        throw ArgumentException(u"Not supported permission request parameter: "_s + NameOf(requested));
    // A higher level covers a lower one: always is enough for whenInUse, but whenInUse still leads
    // to a request for always.
    if (const PermissionStatus current = co_await GetPermissionStatusAsync(); current >= requested) {
        Log::LogInfo("Requested permission was {}, but already granted permission {} was already sufficient.",
                     NameOf(requested), NameOf(current));
        co_return true;
    }
    // Awaited, so the explanation is closed before the device puts its own question.
    co_await ShowMessageIfNeededAsync(requested, message);
    const bool isGranted =
        co_await (requested == PermissionStatus::always ? permissions_->GetIsGpsTrackingAllowedAsync(true)
                                                        : permissions_->GetIsLocationAllowedAsync(true));
    Log::LogInfo("Requested permission: {}, permission granted: {}", NameOf(requested), isGranted);
    co_return isGranted;
}

Task<> PermissionHandler::RemovePermissionRequestedSettingAsync() {
    thread_.Check();
    return settings_->RemoveSettingsAsync<PermissionHandlerSettings>();
}

Task<> PermissionHandler::ShowMessageIfNeededAsync(PermissionStatus requested, QString message) {
    // Nothing is saved here, so a later request that does bring a message can still show it.
    if (message.isEmpty()) {
        Log::LogInfo("Requested permission was {}, but the solution did not provide any message.", NameOf(requested));
        co_return;
    }
    // A damaged record costs only one more showing of the explanation, not every later request for a position.
    const auto stored = co_await settings_->LoadSettingsOrStartAfreshAsync<PermissionHandlerSettings>();
    // After the message for always, a request for whenInUse shows none; after whenInUse, a request
    // for always still shows its own.
    if (stored && stored->AlreadyShownMessageForRequestedPermission >= requested) {
        Log::LogInfo("Requested permission was {}, but the message was already shown.", NameOf(requested));
        co_return;
    }
    Log::LogInfo("Show message for requested permission {}.", NameOf(requested));
    co_await showNotice_(
        Texts::General("PermissionRequest"), message,
        {.Caption = Texts::General("Alert_GotIt"), .Id = u"gotIt"_s, .Color = ColorStyle::Primary, .IsCancel = true});
    // Saved only once the dialog has closed, so a showing that fails is not recorded and the next
    // request tries again.
    co_await settings_->SaveSettingsAsync(PermissionHandlerSettings{requested});
}

} // namespace Korvid
