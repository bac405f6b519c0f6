/*
 * Rebuilds the device over its folder and lets tests save and read orders through scripts or look
 * into the database.
 */
#include "sync/SyncFixture.h"

namespace Korvid {

void SyncFixture::Restart() {
    // Assignment alone would build the new device on the folder while the old one is still alive.
    device.reset();
    device = std::make_unique<SyncingDevice>(folder.path(), signIn);
}

Task<SyncOutcome> SyncFixture::StartSlowSyncAsync() {
    return WithSlowDownload([&] { return device->Manager->StartSyncAsync({}); });
}

void SyncFixture::SaveSubject(const QString& order, const QString& subject) {
    device->Data.Save(Format("await api.updateAsync(await load('Order', '{}'), {{ Subject: '{}' }})", order, subject));
}

QString SyncFixture::SubjectOf(const QString& order) {
    return device->Data.Js.Eval(Format("(await load('Order', '{}'))?.Subject", order)).StringOr();
}

bool SyncFixture::HasLookupIndices() {
    return !device->Database.Rows("SELECT 1 FROM sqlite_master WHERE name = 'IndexForOrder'").empty();
}

} // namespace Korvid
