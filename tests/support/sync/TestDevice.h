#pragma once

#include "foundation/settings/ISettingsStorageProvider.h"
#include "hub/adapter/IHubServerClientAdapter.h"
#include "platform/files/IFileManager.h"
#include "platform/http/BackgroundDownloadProvider.h"
#include "support/data/TestData.h"
#include "support/sync/FakeSignIn.h"

namespace Korvid {

/// Everything below the synchronization, for real, over one data folder: files, settings, the database, the data
/// manager with its engine, and the hub-server client. A second one over the same folder is a restart.
///
///     TestBackend backend;
///     QTemporaryDir folder;
///     TestDevice device(folder.path(), FakeSignIn::At(backend));
///     device.SetUpDatabase(backend.DataModelVersion());
class TestDevice {
public:
    TestDevice(const QString& folder, std::shared_ptr<FakeSignIn> signIn);

    /// Empty tables of the sample model, with their indices, for the signed-in user.
    void SetUpDatabase(const QString& dataModelVersion);

    const std::shared_ptr<FakeSignIn> SignIn;
    const std::shared_ptr<IFileManager> Files;
    const std::shared_ptr<ISettingsStorageProvider> Settings;
    /// What the hub-server client sends through.
    const std::shared_ptr<BackgroundDownloadProvider> Downloads;
    const std::shared_ptr<IHubServerClientAdapter> Hub;
    TestData Data;
    TestDatabase& Database = Data.Database;
};

} // namespace Korvid
