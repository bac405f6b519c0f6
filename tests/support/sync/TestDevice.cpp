/*
 * Builds the real client services over one folder and creates the test database on request.
 */
#include "support/sync/TestDevice.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "hub/adapter/HubServerClientAdapter.h"
#include "hub/adapter/HubServerUriHandler.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"

namespace Korvid {

// Hub reads the member SignIn, since the parameter has been moved from by then. It also takes
// Downloads and Settings, so the header must declare all three before Hub: members initialize in
// declaration order.
TestDevice::TestDevice(const QString& folder, std::shared_ptr<FakeSignIn> signIn)
    : SignIn(std::move(signIn)),
      Files(std::make_shared<FileManager>(folder)),
      Settings(std::make_shared<SettingsStorageProvider>(folder)),
      Downloads(std::make_shared<BackgroundDownloadProvider>(std::make_shared<HttpClientProvider>())),
      Hub(std::make_shared<HubServerClientAdapter>(std::make_shared<HubServerUriHandler>(SignIn), Downloads, Settings)),
      Data(QDir(folder)) {}

void TestDevice::SetUpDatabase(const QString& dataModelVersion) {
    // Tables come first, as indices and triggers need them. User must be set, because it is
    // dereferenced here.
    Await(Database->SetupAsync(dataModelVersion, SampleModel()->Version(), SampleModel(), *SignIn->User));
    Await(Database->CreateIndicesAsync());
    Await(Database->CreateFtsTriggersAsync());
}

} // namespace Korvid
