/*
 * Calls the script module `platform/v1` from a test engine and checks what reaches the desktop
 * behind it. The launcher notes each address it is handed and the host each snackbar, so a test
 * can tell what another application got, what the user was told and what the script received as a
 * result or an error. Most tests run a line of script and compare these three. The last ones check
 * what the module reports about device and versions, and how it passes switches on to the
 * application's configuration.
 */
#include "script_api/platform/CustomizingPlatformService.h"

#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/files/FileManager.h"
#include "script_api/UiThreadViewServices.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "support/desktop/FakeLauncher.h"
#include "support/desktop/SnackbarHost.h"
#include "support/scripting/TestEngine.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// The module with its desktop replaced by a launcher and a snackbar host that only take notes. By
// default the launcher has an application for every address; a test sets `HasApplication` to false
// to be refused.
class PlatformModule : public testing::Test {
protected:
    PlatformModule() {
        desktop->SetHost(host);
        // The service is registered before the script below requires it by name.
        js.Register(service);
        js.SetGlobal(u"data"_s, Data());
        // `outside` is the parent of `data`: a file directly in it is not the application's, while
        // one below `data` is.
        js.SetGlobal(u"outside"_s, temporary.path());
        js.Load(u"var platform = require('platform/v1');"_s);
    }

    // The root of the application's files. The folder is only named here; a test that needs it on
    // disk creates it.
    QString Data() const { return temporary.filePath(u"data"_s); }

    // The addresses in their encoded form, so that a "#" in a number shows as "%23" and a space as
    // "%20".
    QStringList Opened() const {
        QStringList opened;
        for (const QUrl& uri : launcher->Opened)
            opened.append(uri.toString(QUrl::FullyEncoded));
        return opened;
    }

    // Declared first, because the members below take paths in it, and so removed last.
    QTemporaryDir temporary;
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<SnackbarHost> host = std::make_shared<SnackbarHost>();
    std::shared_ptr<PlatformServiceProvider> desktop =
        std::make_shared<PlatformServiceProvider>(launcher, temporary.filePath(u"temp"_s));
    // The service asks for this list at each query through the function in its options, so a test
    // can change it after the service was made.
    QList<VersionInfo> versions;
    const std::shared_ptr<CustomizingPlatformService> service = std::make_shared<CustomizingPlatformService>(
        desktop, std::make_shared<FakeBackendSignIn>(), std::make_shared<UiThreadViewServices>(),
        std::make_shared<FileManager>(Data()),
        CustomizingPlatformService::Options{
            .Version = u"3.2.1.0"_s, .VersionName = u"3.2.1"_s, .VersionInformation = [this] { return versions; }});
    TestEngine js;
};

// Four calls, two addresses. "+49 (0)89 123-45" keeps its plus and digits as "+4908912345", behind
// "#31#" because the number is to be suppressed. "abc" has no digit and opens nothing, and neither
// does the call whose option is a text instead of a boolean.
TEST_F(PlatformModule, DialsTheDigitsAndNothingForANumberWithout) {
    js.Run(u"await platform.callPhoneNumberAsync('+49 (0)89 123-45', {suppressNumber: true});"
           u"await platform.callPhoneNumberAsync('0711', {suppressNumber: false});"
           u"await platform.callPhoneNumberAsync('abc');"
           u"await platform.callPhoneNumberAsync('123', {suppressNumber: 'yes'})"_s);
    EXPECT_EQ(Opened(), (QStringList{u"tel:%2331%23+4908912345"_s, u"tel:0711"_s}));
}

TEST_F(PlatformModule, ACallOrAPlaceThatNoApplicationTakesIsToldToTheUserAndStillResolves) {
    launcher->HasApplication = false;
    EXPECT_EQ(js.Eval(u"await platform.callPhoneNumberAsync('+49 30 1234')"_s), Value());
    EXPECT_EQ(js.Eval(u"await platform.navigateToAddressAsync('Main Street 1')"_s), Value());

    // Waits for both messages, since the script's calls may be done before the snackbars have
    // arrived.
    WaitUntil([&] { return host->Snackbars.size() == 2; });
    EXPECT_EQ(host->Snackbars,
              (QStringList{u"The call could not be started."_s, u"The route could not be shown on a map."_s}));
}

TEST_F(PlatformModule, WritesAMailToTheGivenAddressesAndShowsAnAddressOnTheMap) {
    js.Run(u"await platform.sendEmailAsync('Visit', 'Tomorrow', [' first@example.com ', '', null])"_s);
    ASSERT_EQ(launcher->Opened.size(), 1);
    // The mail is handed over as a draft file, so its content is read from the disk. The blank and
    // the null among the addresses do not stop it.
    QFile draft(launcher->Opened[0].toLocalFile());
    ASSERT_TRUE(draft.open(QIODevice::ReadOnly));
    const QByteArray mail = draft.readAll();
    EXPECT_TRUE(mail.contains("first@example.com")) << mail.toStdString();
    EXPECT_FALSE(mail.contains("Cc:")) << mail.toStdString();

    // An address that would add a header of its own is the script's mistake: the user is not told of it.
    EXPECT_EQ(js.ErrorOf(u"await platform.sendEmailAsync('Visit', '', ['a@example.com'], ['b@example.com>\\r\\nBcc: "
                         u"c@example.com'])"_s),
              u"One of the addresses is not in a valid format: a@example.com, b@example.com>\r\nBcc: c@example.com"_s);
    EXPECT_EQ(launcher->Opened.size(), 1);
    EXPECT_TRUE(host->Snackbars.isEmpty());

    js.Run(
        u"await platform.navigateToAddressAsync('Main Street 1, Springfield'); await platform.navigateToAddressAsync('')"_s);
    // The first address is the mail draft with its path in the temporary folder, so the comparison
    // starts after it. An empty place still opens the map, with an empty query.
    EXPECT_EQ(Opened().mid(1), (QStringList{u"geo:0,0?q=Main%20Street%201,%20Springfield"_s, u"geo:0,0?q="_s}));

    EXPECT_EQ(js.Eval(u"await platform.openAppByUriAsync('other-app:open')"_s), Value(true));
    EXPECT_EQ(js.Eval(u"await platform.openAppByUriAsync(new URL('other-app:open?id=7'))"_s), Value(true));
    EXPECT_EQ(Opened().last(), u"other-app:open?id=7"_s);
    launcher->HasApplication = false;
    // For an address that no application takes, the script gets false and no error, unlike the
    // malformed ones below.
    EXPECT_EQ(js.Eval(u"await platform.openAppByUriAsync('other-app:open')"_s), Value(false));

    // What names no application is the script's mistake, and reaches no desktop.
    const qsizetype opened = launcher->Opened.size();
    // Each text is pasted between the brackets of the call: the first gives a call without an
    // argument, the third one with an empty text. They fail differently, as undefined and as
    // empty.
    for (const auto& [uri, refusal] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", "The argument 'uri' of openAppByUriAsync must be a text or a URL; it is undefined."},
             {"5", "The argument 'uri' of openAppByUriAsync must be a text or a URL; it is a number."},
             {"''", "The argument 'uri' of openAppByUriAsync must be an absolute address; it is an empty text."},
             {"'order/7'", "The argument 'uri' of openAppByUriAsync must be an absolute address such as "
                           "'other-app:open'; it is 'order/7'."}}) {
        SCOPED_TRACE(uri);
        EXPECT_EQ(js.ErrorOf(u"await platform.openAppByUriAsync("_s + QString::fromUtf8(uri) + u")"_s), refusal);
    }
    // The launcher notes even what it refuses, so an unchanged count shows that it was not asked.
    EXPECT_EQ(launcher->Opened.size(), opened);
}

TEST_F(PlatformModule, HandsNoFileOfTheApplicationToAnotherOne) {
    ASSERT_TRUE(QDir().mkpath(Data()));
    // Gives the data folder a second name outside itself, so that a path can lead into it without
    // naming it.
    ASSERT_TRUE(QFile::link(Data(), temporary.filePath(u"link"_s)));
    // Different spellings of paths to internal files: the scheme in capitals, a host in the
    // address, the way through the link, a letter written as its code ("%73" is "s"), and a file
    // of the process itself. Comparing the bare text with the data folder would miss several of
    // them.
    for (const QString& uri : {u"'file://' + data + '/secrets.json'"_s, u"'FILE://' + data + '/data.db'"_s,
                               u"'file://localhost' + data + '/data.db'"_s, u"'file://elsewhere' + data + '/data.db'"_s,
                               u"'file://' + outside + '/link/secrets.json'"_s,
                               u"'file://' + outside + '/link/%73ecrets.json'"_s, u"'file:///proc/self/environ'"_s}) {
        SCOPED_TRACE(uri.toStdString());
        EXPECT_EQ(js.ErrorOf(u"await platform.openAppByUriAsync("_s + uri + u")"_s),
                  "access to app internal files is forbidden");
    }
    EXPECT_TRUE(launcher->Opened.isEmpty());

    // The same folder without the link is open to the script, so it is the target that decides and
    // not the `file` scheme.
    EXPECT_EQ(js.Eval(u"await platform.openAppByUriAsync('file://' + outside + '/report.pdf')"_s), Value(true));
    EXPECT_EQ(Opened(), QStringList{QUrl::fromLocalFile(temporary.filePath(u"report.pdf"_s)).toString()});

    // A link is handed over as itself, so that the other application shows the name that the script gave.
    ASSERT_TRUE(QFile::link(temporary.filePath(u"report.pdf"_s), temporary.filePath(u"Report of May.pdf"_s)));
    EXPECT_EQ(js.Eval(u"await platform.openAppByUriAsync('file://' + outside + '/Report of May.pdf')"_s), Value(true));
    EXPECT_EQ(launcher->Opened.last(), QUrl::fromLocalFile(temporary.filePath(u"Report of May.pdf"_s)));
}

TEST_F(PlatformModule, DescribesTheDeviceWithoutItsPlainInstallationId) {
    const TestWindow window;
    const Value device = js.Eval(u"await platform.getDeviceInfoAsync()"_s);
    EXPECT_EQ(device["Idiom"], Value("Desktop"));
    // All values arrive as texts, even this switch, so it is "True" and not a boolean.
    EXPECT_EQ(device["SplitViewCapable"], Value("True"));
    EXPECT_EQ(device["InstallId"], Value("install Id missing"));
}

TEST_F(PlatformModule, GivesTheVersionsOfApplicationAndContent) {
    // Application and content come from different places: the first from the options, the second
    // from the list of versions. While that list is empty, the content's entry is still there,
    // with empty texts.
    EXPECT_EQ(
        js.Eval(u"JSON.stringify(await platform.getVersionInfoAsync())"_s),
        Value(R"({"App":{"Version":"3.2.1.0","VersionName":"3.2.1"},"Content":{"Version":"","VersionName":""}})"));
    versions = {{u"app"_s, u"App"_s, u"1"_s}, {u"content"_s, u"Content"_s, u"2024.5"_s}};
    EXPECT_EQ(js.Eval(u"(await platform.getVersionInfoAsync()).Content.VersionName"_s), Value("2024.5"));
}

TEST_F(PlatformModule, HandsTheAppConfigurationToTheClient) {
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    configuration->VerifiesDuplicatedIds = true;
    const ScopedService slot(Service::ApplicationConfiguration, configuration);
    // Applies a configuration and gives back both switches as they then are. The script call does
    // not wait for the UI thread, so an empty job is run there and awaited: by then the change
    // queued before it has been made.
    const auto set = [&](const QString& config) {
        js.Run(u"platform.setAppConfig("_s + config + u")"_s);
        Await(Executor::Ui()->RunAsync([] {}));
        return std::pair(configuration->Behavior.value(), configuration->VerifiesDuplicatedIds);
    };
    EXPECT_EQ(set(u"{quickActionBarConfig: 'OSDependent', verifyDuplicatedIds: true}"_s),
              std::pair(QuickActionBarBehavior::OSDependent, true));
    // A missing key does not keep the earlier value: after `OSDependent` and true, the empty
    // object leads to `ForceFAB` and false.
    EXPECT_EQ(set(u"{}"_s), std::pair(QuickActionBarBehavior::ForceFAB, false));
    // The key counts only in its exact case, so this gives the same as the empty object.
    EXPECT_EQ(set(u"{QuickActionBarConfig: 'osdependent'}"_s), std::pair(QuickActionBarBehavior::ForceFAB, false));
    // A number in a text is taken as the value of that number, here `ScreenSizeDependent`.
    EXPECT_EQ(set(u"{quickActionBarConfig: '2'}"_s), std::pair(QuickActionBarBehavior::ScreenSizeDependent, false));
    // What is no such object is refused, and the switches stay as they are.
    set(u"{verifyDuplicatedIds: true}"_s);
    EXPECT_EQ(js.ErrorOf("platform.setAppConfig('{}')"),
              "The argument 'appConfig' of setAppConfig must be an object; it is a text.");
    EXPECT_EQ(js.ErrorOf("platform.setAppConfig({ verifyDuplicatedIds: 'true' })"),
              "The argument 'verifyDuplicatedIds' of setAppConfig must be a boolean; it is a text.");
    EXPECT_EQ(js.ErrorOf("platform.setAppConfig({ limit: 10n })"),
              "The argument 'appConfig' of setAppConfig must be a value that JSON can hold; it is an object.");
    // Gives a change that a refused call might still have queued the time to show, before the
    // switch is checked.
    Await(Executor::Ui()->RunAsync([] {}));
    EXPECT_TRUE(configuration->VerifiesDuplicatedIds);

    // The next package, or the next user's, starts without the switches of this one, which it may never set itself.
    set(u"{quickActionBarConfig: 'TestMode', verifyDuplicatedIds: true}"_s);
    // A reset leads to `Default`, which is not what an empty configuration from a script gives,
    // namely `ForceFAB`.
    Await(service->ResetAsync());
    EXPECT_EQ(std::pair(configuration->Behavior.value(), configuration->VerifiesDuplicatedIds),
              std::pair(QuickActionBarBehavior::Default, false));
}

} // namespace
} // namespace Korvid
