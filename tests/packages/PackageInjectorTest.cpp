/*
 * Injects small packages into a real script engine and checks what their scripts saw and left
 * behind. The fixture registers one counting module; a test writes the package's files to a
 * temporary folder, awaits the injection, then reads globals from the engine and counts from the
 * module. Injecting twice shows whether anything of the first run survives in either place. The
 * last test needs no engine and checks only how the loader's location is written into a script.
 */
#include "packages/PackageInjector.h"

#include "foundation/values/Json.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "packages/IJsEngineInitialization.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/modules/ScriptModule.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// A module that counts its resets and initializations, and what the package's scripts registered with it.
class CountingService final : public ICustomizationInterfaceProvider,
                              public IJsEngineInitialization,
                              public IJsObjectRegistryImplementer {
public:
    // Scripts call these as register and holdAsync of counting/v1. The task from HoldAsync stays
    // open until a reset releases it, which lets a test keep script work pending across an
    // injection.
    std::vector<ScriptModule> ProvidedInterfaces() override {
        return {{.Name = u"counting"_s,
                 .Methods = {{"Register", [this](QString page) { Pages.append(page); }},
                             {"HoldAsync", [this] { return held.emplace().GetTask(); }}}}};
    }
    Task<> PerformInitializationAsync() override {
        ++Initializations;
        co_return;
    }
    Task<> ResetAsync() override {
        // Cleared before the held work is released, so a page that old script code still managed
        // to register would show up in the list.
        Pages.clear();
        ++Resets;
        // Script work that waited lets go now, as it may while the next service resets on the script thread.
        if (ReleaseHeldAfterReset && held) {
            // The exchange empties the member before the task completes, so a script that
            // continues at once could already hold anew.
            std::exchange(held, std::nullopt)->SetCompleted();
            // An empty call on the script thread: waiting for it gives the released script code
            // its turn before this reset ends.
            co_await ReleaseHeldAfterReset->InvokeAsync([] {});
        }
    }
    Task<> ResetForHotReloadAsync() override { co_return; }

    QStringList Pages;
    int Initializations = 0;
    int Resets = 0;
    std::shared_ptr<Executor> ReleaseHeldAfterReset;

private:
    std::optional<TaskCompletionSource<>> held;
};

class PackageInjectorTest : public testing::Test {
protected:
    // The module has to be in the engine before the first injection, which does not reset the
    // services: after two injections Resets is 1.
    void SetUp() override { Await(injector.RegisterModulesAsync()); }

    void WritePackage(const QString& index, const QByteArray& configuration) {
        QDir().mkpath(folders.Package);
        Write(folders.StartupFile, index.toUtf8());
        Write(folders.ConfigurationFile, configuration);
    }
    // ASSERT_TRUE may only stand in a function that returns void, and it leaves just this one:
    // after a failed open the test itself goes on.
    static void Write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Value Configuration() { return js.Eval("_pageConfiguration"); }

    // Members are built in this order and destroyed in reverse. The log comes first to catch what
    // the others write from start to end; the injector comes last because it is built from the
    // engine, the files and the service.
    LogCapture log;
    QTemporaryDir folder;
    TestEngine js;
    const std::shared_ptr<CountingService> service = std::make_shared<CountingService>();
    const std::shared_ptr<FileManager> files = std::make_shared<FileManager>(folder.path());
    PackageFolders folders = PackageFolders::UnderDataFolder(folder.path());
    PackageInjector injector{
        js.Engine(), files, std::make_shared<HttpClientProvider>()->GetHttpClient(),
        [service = service] { return std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>{service}; }};
};

TEST_F(PackageInjectorTest, RunsLoaderConfigurationIndexAndStartUpCodeThenTheInitializations) {
    // The index copies the title while it runs, so the value in seen proves that the configuration
    // was loaded before it.
    WritePackage(u"require('counting/v1').register('home'); globalThis.seen = _pageConfiguration.title;"_s,
                 "{\n  \"title\": \"Jobs\"\n}\n");
    Await(injector.InjectAsync(folders, u"globalThis.extra = true"_s));
    EXPECT_EQ(js.Eval("globalThis.seen"), "Jobs");
    EXPECT_EQ(js.Eval("globalThis.extra"), true);
    EXPECT_EQ(service->Pages, QStringList{"home"});
    EXPECT_EQ(service->Initializations, 1);
    // The loader leaves the function setLoaderContext behind. Given an empty object, it sets p to
    // the package folder with a closing slash.
    EXPECT_EQ(js.Eval("(() => { const context = {}; setLoaderContext(context); return context.p; })()"),
              folders.Package + "/");
}

TEST_F(PackageInjectorTest, AConfigurationReachesTheScriptsAsDataWhateverItHolds) {
    // Pasted into a script between single quotes, the last entry would end the string and set
    // hacked. The others hold quotes, a backslash and a line break, which must arrive unchanged.
    const QByteArray text =
        R"({"quote": "it's \"mine\"", "path": "C:\\data", "lines": "a\nb", "trap": "'); globalThis.hacked = 1; ('"})";
    WritePackage(u""_s, text);
    Await(injector.InjectAsync(folders, std::nullopt));
    EXPECT_EQ(Configuration(), ParseJson(text));
    EXPECT_FALSE(js.Eval("'hacked' in globalThis").AsBool());
}

TEST_F(PackageInjectorTest, AConfigurationThatCannotBeReadOrIsNoJsonGivesAnEmptyOneAndIsLogged) {
    WritePackage(u""_s, "{ not json");
    Await(injector.InjectAsync(folders, std::nullopt));
    EXPECT_EQ(Configuration(), ValueMap());
    EXPECT_TRUE(log.Contains("is no JSON"));

    // Now the file is missing instead of malformed. The result is again an empty configuration,
    // and only the logged message tells the two causes apart.
    QFile::remove(folders.ConfigurationFile);
    Await(injector.LoadConfigurationAsync(folders.ConfigurationFile));
    EXPECT_EQ(Configuration(), ValueMap());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(PackageInjectorTest, InjectingAgainStartsFromAFreshEngineAndFreshModules) {
    // A package that half ran must not keep its pages: the first registration would win.
    WritePackage(u"require('counting/v1').register('home'); globalThis.runs = (globalThis.runs ?? 0) + 1; "
                 u"throw new Error('broken');"_s,
                 "{}");
    EXPECT_THROWS(Await(injector.InjectAsync(folders, std::nullopt)), Exception, "broken");
    // The initializations come after the scripts, so an index that throws keeps them from running.
    EXPECT_EQ(service->Initializations, 0);
    EXPECT_THROWS(Await(injector.InjectAsync(folders, std::nullopt)), Exception, "broken");
    // In a context that had lived on, the second run would have counted to 2. In the same way a
    // module that was not reset would hold home twice.
    EXPECT_EQ(js.Eval("globalThis.runs"), 1);
    EXPECT_EQ(service->Pages, QStringList{"home"});
    EXPECT_EQ(service->Resets, 1);
}

TEST_F(PackageInjectorTest, ScriptWorkOfTheOldEngineThatRunsAfterTheServicesResetRegistersNothing) {
    // The index leaves a promise pending that registers stale as soon as the held task completes.
    WritePackage(u"const counting = require('counting/v1'); "
                 u"counting.holdAsync().then(() => counting.register('stale')); counting.register('home');"_s,
                 "{}");
    Await(injector.InjectAsync(folders, std::nullopt));
    ASSERT_EQ(service->Pages, QStringList{"home"});

    // Set only after the first injection, so the second one's reset releases the old promise just
    // after the pages were cleared. The late call must be ignored and logged once, and the home
    // that remains comes from the new run.
    service->ReleaseHeldAfterReset = js.Engine()->ScriptThread();
    Await(injector.InjectAsync(folders, std::nullopt));
    EXPECT_EQ(service->Pages, QStringList{"home"});
    EXPECT_EQ(log.Messages(LogLevel::Info).filter(u"this and its later calls are ignored"_s).size(), 1);
}

TEST(PackageInjector, EncodesTheLoadersLocationAsAStringLiteral) {
    const struct {
        QString Location;
        QString Encoded;
    } cases[] = {
        {u"C:\\data\\customizing\\package\\"_s, u"C:\\\\data\\\\customizing\\\\package\\\\"_s},
        {u"/home/o'neil/package/"_s, u"/home/o\\u0027neil/package/"_s},
        {u"a\"b\n<\u2028"_s, u"a\\\"b\\n\\u003c\\u2028"_s},
    };
    for (const auto& [location, encoded] : cases) {
        EXPECT_EQ(PackageInjector::EncodeScriptString(location), encoded);
        EXPECT_TRUE(PackageInjector::LoaderStatement(location).contains(u"context.p='"_s + encoded + u"';"_s));
    }
}

} // namespace
} // namespace Korvid
