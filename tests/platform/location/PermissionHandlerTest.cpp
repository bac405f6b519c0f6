/*
 * Starts a permission handler on a settings file that was cut off in the middle and checks that
 * the damage costs no more than one repeated explanation. The first request finds the file
 * unreadable, sets it aside and stores a new record; the second request relies on that record.
 */
#include "platform/location/PermissionHandler.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "platform/desktop/IDevicePermissions.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A desktop that grants the location while in use once it is asked, and never the background one.
struct GrantingPermissions final : IDevicePermissions {
    Task<bool> GetIsCameraAllowedAsync() override { return TaskFromResult(true); }
    Task<bool> GetIsStorageReadAllowedAsync() override { return TaskFromResult(true); }
    Task<bool> GetIsGpsTrackingAllowedAsync(bool) override { return TaskFromResult(false); }
    Task<bool> GetIsLocationAllowedAsync(bool requestPermission) override {
        // Once granted, the permission stays granted for later questions that do not prompt. A
        // test has to reset the field to make the handler ask again.
        isLocationAllowed = isLocationAllowed || requestPermission;
        return TaskFromResult(isLocationAllowed);
    }
    Task<bool> IsNotificationAllowedAsync() override { return TaskFromResult(true); }

    bool isLocationAllowed = false;
};

TEST(PermissionHandler, ADamagedRecordOfShownExplanationsCostsOneMoreShowingAndTheRequestsGoOn) {
    QTemporaryDir folder;
    const QString path =
        folder.filePath(u"settings/Korvid.Services.GeolocationService.PermissionHandlerSettings.json"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile cutShort(path);
    // Unfinished JSON, so parsing must fail. The file has to be closed before the first request,
    // or the text might still sit in the buffer.
    ASSERT_TRUE(cutShort.open(QIODevice::WriteOnly) && cutShort.write("{\"AlreadyShownMessage") > 0);
    cutShort.close();
    const auto permissions = std::make_shared<GrantingPermissions>();
    QStringList shown;
    PermissionHandler handler(permissions, std::make_shared<SettingsStorageProvider>(folder.path()),
                              [&shown](QString, QString message, DialogOption) {
                                  shown << message;
                                  return Task<>();
                              });
    // Capturing begins after the handler was made, so the warning counted below comes from the
    // request and not from the constructor.
    const LogCapture log;

    EXPECT_TRUE(Await(handler.HandlePermissionAsync(PermissionStatus::whenInUse, u"To find the site"_s)));
    EXPECT_EQ(shown, QStringList{u"To find the site"_s});
    EXPECT_EQ(log.Messages(LogLevel::Warn).filter(u"is damaged and starts afresh"_s).size(), 1) << log.Text();
    EXPECT_TRUE(QFile::exists(path + u".damaged"_s));

    // The explanation was stored afresh: it is not shown again for the same level.
    permissions->isLocationAllowed = false;
    // With the grant taken back, the handler must prompt again and reaches the point where it
    // would explain. Only the stored record keeps the count at one.
    EXPECT_TRUE(Await(handler.HandlePermissionAsync(PermissionStatus::whenInUse, u"To find the site"_s)));
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
} // namespace Korvid
