#include "support/sync/TestDevice.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "hub/adapter/HubServerClientAdapter.h"
#include "hub/adapter/HubServerUriHandler.h"
#include "platform/files/FileManager.h"
#include "platform/http/BackgroundDownloadProvider.h"
#include "platform/http/HttpClientProvider.h"

namespace Korvid {

TestDevice::TestDevice(const QString& folder, std::shared_ptr<FakeSignIn> signIn)
    : SignIn(std::move(signIn)),
      Files(std::make_shared<FileManager>(folder)),
      Settings(std::make_shared<SettingsStorageProvider>(folder)),
      Hub(std::make_shared<HubServerClientAdapter>(
          SignIn, std::make_shared<HubServerUriHandler>(SignIn),
          std::make_shared<BackgroundDownloadProvider>(std::make_shared<HttpClientProvider>()), Settings)),
      Data(QDir(folder)) {}

void TestDevice::SetUpDatabase(const QString& dataModelVersion) {
    Await(Database->SetupAsync(dataModelVersion, SampleModel()->Version(), SampleModel(), *SignIn->User));
    Await(Database->CreateIndicesAsync());
    Await(Database->CreateFtsTriggersAsync());
}

void TestDevice::SaveCreation(const QString& type, const QString& uid, const ValueMap& fields,
                              const ValueMap& lookups) {
    Save(type, uid, [&](const QString& block) {
        Await(Database->UpsertObjectsAsync(std::vector{SampleRecord(type, uid, fields)}));
        Await(Database->CreateCreateModificationAsync(type, uid, block, "Id"));
        for (const auto& [name, target] : lookups) {
            Await(Database->UpdateObjectRecordAsync(type, uid, name, target));
            Await(Database->CreateSetModificationAsync(type, uid, name, target, block, "Id"));
        }
        for (const auto& [name, value] : fields)
            Await(Database->CreateUpdateModificationAsync(type, uid, name, value, block, "Id", "string"));
    });
}

void TestDevice::SaveDeletion(const QString& type, const QString& uid) {
    Save(type, uid, [&](const QString& block) {
        Await(Database->DeleteRecordsAsync(Await(Database->QueryAsync(type, QStringList{uid}))));
        Await(Database->CreateDeleteModificationAsync(type, uid, block, "Id"));
    });
}

void TestDevice::Save(const QString& type, const QString& uid, const std::function<void(const QString&)>& write) {
    const QString transaction = Database.StartWrite();
    const QString block = Await(Database->CreateModificationBlockAsync());
    write(block);
    Await(Database->CreateModificationBlockQueueRecordAsync(type, uid, block));
    Await(Database->LockAllOpenModificationBlocksAsync());
    Await(Database->CommitTransaction(transaction));
    Data->OnDataChanging({});
}

} // namespace Korvid
