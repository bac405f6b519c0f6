#include "attachments/script/CustomizingAttachments.h"
#include "foundation/culture/CultureService.h"
#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/time/DateTimeService.h"
#include "framework/components/ComponentRepository.h"
#include "framework/errors/Exception.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "packages/localization/CustomizingLocalizationService.h"
#include "platform/bankcard/EcCardReader.h"
#include "platform/crashes/CrashCapture.h"
#include "platform/crashes/CrashSymbols.h"
#include "platform/desktop/DevicePermissions.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/images/ImageService.h"
#include "platform/location/DevicePositionSource.h"
#include "platform/location/GeolocationService.h"
#include "platform/location/PositionPermissions.h"
#include "script_api/UiThreadViewServices.h"
#include "script_api/clipboard/CustomizingClipboardService.h"
#include "script_api/files/CustomizingFilesService.h"
#include "script_api/files/FakeAttachmentStore.h"
#include "script_api/geolocation/CustomizingGeolocationService.h"
#include "script_api/network/CustomizingNetworkService.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "script_api/platform/CustomizingPlatformService.h"
#include "script_api/registry/CustomizingRegistryService.h"
#include "script_api/report/CustomizingDiagnosticReportProvider.h"
#include "script_api/report/CustomizingReportService.h"
#include "script_api/search/CustomizingSearchService.h"
#include "script_api/syncstate/CustomizingSyncStateService.h"
#include "script_api/user/CustomizingUserProperties.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"
#include "scripting/objects/AuthorWarnings.h"
#include "support/core/TestPaths.h"
#include "support/desktop/FakeLauncher.h"
#include "support/desktop/QuietPlatform.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/smartcard/ImageCardReaders.h"
#include "support/telemetry/QuietTelemetryManager.h"
#include "ui/dialogs/bankcard/BankCardReaderPage.h"
#include "ui/dialogs/bankcard/BankCardReaderProvider.h"
#include "ui/dialogs/scanner/CustomizingBarcode.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/frame/factory/SnackbarButtonFactory.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/kinds/edit/EditPageModel.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/services/loading/WebServiceProvider.h"
#include "ui/shell/frames/ApplicationConfiguration.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace Korvid {
namespace {

/// Writes one line to the driver at once, so that it knows which case was running when the process died.
void Tell(const QByteArray& line) {
    fwrite(line.constData(), 1, line.size(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

/// A scanner that reads one code at once and puts it to the script's own checks, as a scan of it would.
class OneCodeScanner final : public IBarcodeScannerProvider {
public:
    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>>,
                                                        BarcodeProcessingFunction barcodeProcessing,
                                                        BarcodeLookupFunction getResults) override {
        Barcode code{.Code = u"ORDER 12"_s, .Data = u"ORDER 12"_s};
        if (barcodeProcessing) {
            const std::optional<BarcodeProcessingResult> verdict = co_await barcodeProcessing(code.Code);
            if (!verdict || verdict->Result != BarcodeProcessingResultOption::valid)
                co_return std::nullopt;
            if (!verdict->Data.isNull())
                code.Data = verdict->Data;
        }
        if (getResults)
            co_await getResults(code.Data);
        co_return code;
    }
};

/// Two fixes of a receiver at one place, for Qt's NMEA plugin to replay.
QString WriteFixes(const QTemporaryDir& folder) {
    QFile log(folder.filePath(u"fixes.nmea"_s));
    log.open(QIODevice::WriteOnly);
    log.write("$GPRMC,090000.00,A,5231.1400,N,01324.3000,E,1.5,87.0,020324,,,A*6C\r\n"
              "$GPGGA,090000.00,5231.1400,N,01324.3000,E,1,08,0.9,34.5,M,46.9,M,,*5A\r\n"
              "$GPRMC,090001.00,A,5231.1400,N,01324.3000,E,1.5,87.0,020324,,,A*6D\r\n"
              "$GPGGA,090001.00,5231.1400,N,01324.3000,E,1,08,0.9,34.5,M,46.9,M,,*5B\r\n");
    return log.fileName();
}

/// What the driver reads of a text: a message that quotes a script's text of 100,000,000 characters would otherwise
/// take the pipe longer than the case's time limit.
QString Shortened(const QString& text) {
    constexpr qsizetype Kept = 10'000;
    return text.size() <= Kept ? text : text.first(Kept) + u"… ("_s + QString::number(text.size()) + u" characters)"_s;
}

QJsonArray ToJson(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts)
        array.append(Shortened(text));
    return array;
}

/// Runs the cases of the file that FUZZ_SCRIPTS_CASES names, one JSON object a line, `{ first, second, press, typed,
/// call }`: the page generator of the first run and the one that replaces it for the update, both as script source,
/// whether to press the page's main control, a text to type into the first text edit before the press, and a call of
/// a module's function to make while the page shows. Each case renders its first page, makes its call, updates the
/// page once, types, presses the control and closes; what it showed,
/// logged and what the call gave is written as "@@end <n> <json>", after "@@begin <n>".
class ScriptSurfaceRunner : public PageKindsTest {
protected:
    ScriptSurfaceRunner() : PageKindsTest({.Size = {1000, 700}}) {
        repository_.AddComponent<ImageService, IImageService>();
        // The modules that a package's scripts require, over fakes of the desktop that open nothing outside. Their
        // work for the views hops to the UI thread, as in the client.
        launcher_->HasApplication = false;
        cultureService_->SetCultures(Culture(QLocale(u"en_US"_s)), Culture(QLocale(u"en_GB"_s)), u"en-US"_s);
        const auto files = std::make_shared<FileManager>(folder_.path());
        data.Js.Register(std::make_shared<CustomizingLocalizationService>(cultureService_));
        data.Js.Register(std::make_shared<CustomizingRegistryService>());
        data.Js.Register(std::make_shared<CustomizingSyncStateService>());
        data.Js.Register(std::make_shared<CustomizingSearchService>(data.Js.Engine()));
        data.Js.Register(std::make_shared<CustomizingUserProperties>(data.Database.Manager()));
        data.Js.Register(std::make_shared<CustomizingClipboardService>(moduleViews));
        data.Js.Register(std::make_shared<CustomizingPlatformService>(
            std::make_shared<PlatformServiceProvider>(launcher_, folder_.filePath(u"temp"_s)),
            std::make_shared<FakeBackendSignIn>(), moduleViews, files, CustomizingPlatformService::Options{}));
        data.Js.Register(std::make_shared<CustomizingFilesService>(files, attachments_, moduleViews,
                                                                   CustomizingFilesService::Options{}));
        data.Js.Register(CustomizingViewAndMenuServices::Create(
            {.Navigation = navigation,
             .Views = moduleViews,
             .UiFactory = std::make_shared<ScriptPageViews>([] { return nullptr; }, data.Manager(), nullptr),
             .SnackbarButtons = std::make_shared<SnackbarButtonFactory>(),
             .Platform = std::make_shared<QuietPlatform>(),
             .Cultures = cultureService_}));
        // The modules of the devices and the network, over the fakes of their tests: a local web server for the
        // backend, the diagnostic upload and templates, a scanner that reads one code, a receiver replaying two
        // fixes, and the attachment store of files/v1.
        server_.On("/template.html", StubHttpServer::Answer(200, "<p>{{title}}</p>"));
        server_.On("/api/orders", StubHttpServer::Answer(200, R"({"id": 7})", {"content-type: application/json"}));
        server_.On("/upload/report", StubHttpServer::Answer(200));
        signIn_->BaseUrl = server_.Url(u"/api"_s);
        const auto http = std::make_shared<HttpClientProvider>();
        data.Js.Register(std::make_shared<CustomizingNetworkService>(
            signIn_, http, std::make_shared<WebServiceProvider>(moduleViews), std::make_shared<QuietTelemetryManager>(),
            CustomizingNetworkService::Options{}));
        data.Js.Register(std::make_shared<CustomizingReportService>(
            files, attachments_, http,
            CustomizingReportService::Options{.TemporaryFolder = folder_.filePath(u"temp"_s),
                                              .PackageFolder = folder_.filePath(u"package"_s)}));
        data.Js.Register(std::make_shared<CustomizingDiagnosticReportProvider>(
            signIn_, attachments_, files, http, std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>>{},
            CustomizingDiagnosticReportProvider::Options{.VersionString = u"fuzz"_s,
                                                         .ServiceUrl = server_.Url(u"/upload"_s)}));
        data.Js.Register(std::make_shared<CustomizingAttachments>(attachments_, data.Manager(), moduleViews,
                                                                  std::make_shared<QuietPlatform>()));
        data.Js.Register(std::make_shared<CustomizingBarcode>(std::make_shared<OneCodeScanner>(), moduleViews));
        const std::shared_ptr<DevicePositionSource> positions = DevicePositionSource::Create(
            {.Plugin = u"nmea"_s, .Parameters = {{u"nmea.source"_s, WriteFixes(folder_)}}});
        geolocation_ = std::make_shared<GeolocationService>(
            positions, std::make_shared<PositionPermissions>(std::make_shared<DevicePermissions>(), positions),
            std::make_shared<SettingsStorageProvider>(folder_.path()), std::make_shared<DateTimeService>(),
            [](QString, QString, DialogOption) { return Task<>(); });
        geolocation_->OnCustomizingInjectionFinished(true);
        data.Js.Register(std::make_shared<CustomizingGeolocationService>(geolocation_));
        // The bank-card dialog over card readers in this process. A German card lies in the second one, so every
        // dialog reads it at once and closes two seconds later, as after a user's read.
        QFile card(SourcePath(u"tests/support/smartcard/cards/girocard.card"_s));
        card.open(QIODevice::ReadOnly);
        cardReaders_->Insert(1, Testing::CardImage::Parse(QString::fromUtf8(card.readAll())));
        cardDialog_.AddComponent<BankCardReaderPage>();
        cardDialog_.AddComponent<BankCardReaderViewModel>();
        cardDialog_.AddComponent<EcCardReader>();
        cardDialog_.AddInstance<IMultiCardReaderInterface>(cardReaders_);
        cardDialog_.AddInstance<IViewServices>(moduleViews);
        cardDialog_.AddInstance<IDateTimeService>(std::make_shared<DateTimeService>());
        data.Js.Register(std::make_shared<BankCardReaderProvider>(cardDialog_));
        SetGlobals();
    }

    void SetGlobals() {
        // Outside the client's own folders, where files/v1 may write.
        data.Js.SetGlobal(u"fuzzFolder"_s, outside_.path());
        data.Js.SetGlobal(u"fuzzServer"_s, server_.Url(u"/"_s).toString());
    }

    /// Ends what a case left running in its scripts, so that the next case starts as if alone: a save whose function
    /// never settles holds the database's write transaction, and the next case's set-up would wait as long as the
    /// client lets such a save keep others waiting, which is as long as a case may take. A fresh engine rolls it back.
    void ResetScripts() {
        data.ResetEngine();
        data.Js.RegisterAgain();
        data.Js.Load(u"var runs = 0;"_s);
        SetGlobals();
    }

    void RunCase(const QJsonObject& description, QJsonObject& outcome) {
        QStringList cards;
        const auto lookForErrorCards = [&] {
            for (QQuickItem* message : window.FindAll(u"errorMessage"_s))
                cards.append(message->property("text").toString());
        };
        // A case may have deleted the orders.
        data.Insert(u"Order"_s, u"o1"_s, {{u"Subject"_s, u"Leak"_s}});
        data.Insert(u"Order"_s, u"o2"_s, {{u"Subject"_s, u"Drip"_s}});
        auto host = OpenPage(description[u"first"_s].toString());
        auto page = ShowInWindow(host);
        WaitForCards();
        window.Settle();
        lookForErrorCards();

        if (const QString call = description[u"call"_s].toString(); !call.isEmpty()) {
            outcome[u"call"_s] = Call(call);
            WaitForCards();
            window.Settle();
            lookForErrorCards();
        }

        Update(host, description[u"second"_s].toString());
        WaitForCards();
        window.Settle();
        lookForErrorCards();

        if (const QString call = description[u"secondCall"_s].toString(); !call.isEmpty()) {
            outcome[u"secondCall"_s] = Call(call);
            WaitForCards();
            window.Settle();
            lookForErrorCards();
        }

        if (description[u"press"_s].toBool()) {
            if (const QString text = description[u"typed"_s].toString(); !text.isEmpty())
                outcome[u"typed"_s] = TypeIntoFirstTextEdit(text);
            outcome[u"pressed"_s] = Press(description[u"target"_s].toString());
            WaitForTheSave(host);
        }
        WaitForCards();
        window.Settle();
        lookForErrorCards();

        window.ShowQml("Item {}");
        page.reset();
        host.reset();
        WaitForCards();
        cards.removeDuplicates();
        outcome[u"errorCards"_s] = ToJson(cards);
    }

    /// Replaces the page's description and lets the page run again. A wizard is built once, and may not run.
    void Update(const std::shared_ptr<CustomPageModel>& host, const QString& page) {
        data.Js.Load(u"page = "_s + page + u";"_s);
        const int runs = Runs();
        host->UpdatePage(u"fuzz"_s);
        try {
            WaitUntil([&] { return Runs() > runs; }, std::chrono::seconds(2));
        } catch (const TimeoutException&) {
        }
        Settle(host);
    }

    /// Makes the call, an expression, without waiting on the script thread for it: a call that waits for the user
    /// must not hold the runner. Says whether it threw, rejected or resolved, and with what, or that it still waits.
    QString Call(const QString& call) {
        data.Js.Load(u"globalThis.fuzzCall = 'pending'; (async () => { try { const r = await ("_s + call +
                     u"); fuzzCall = 'resolved ' + (r === null ? 'null' : typeof r); } catch (e) { fuzzCall = "
                     u"'rejected ' + (e && typeof e === 'object' && 'message' in e ? String(e.message) : String(e)); "
                     u"} })();"_s);
        QString state;
        const auto waitForTheCall = [&] {
            try {
                WaitUntil(
                    [&] {
                        state = data.Js.Eval(u"String(fuzzCall)"_s).AsString();
                        return state != u"pending"_s;
                    },
                    std::chrono::seconds(2));
            } catch (const TimeoutException&) {
            }
        };
        waitForTheCall();
        if (state == u"pending"_s && CloseCardDialog())
            waitForTheCall();
        return Shortened(state);
    }

    /// Closes a bank-card dialog, once it has read its card, by its Close button, as a user would: its call ends
    /// with the card and the next one finds the readers free. Says whether there was one.
    bool CloseCardDialog() {
        if (!window.IsShown(u"BankCardReader"_s))
            return false;
        try {
            WaitUntil([&] { return window.TextOf("statusLabel") == u"Success"; }, std::chrono::seconds(2));
        } catch (const TimeoutException&) {
        }
        window.Click("closeButton");
        window.WaitUntilGone(u"BankCardReader"_s);
        return true;
    }

    /// Types into the first text edit that shows and leaves it by Tab, as a user does before saving: the main button
    /// of an untouched edit page goes back without asking the page's `validate`. Says whether it typed.
    bool TypeIntoFirstTextEdit(const QString& text) {
        const QList<QQuickItem*> inputs = window.FindAll(u"textEdit"_s);
        if (inputs.isEmpty())
            return false;
        try {
            window.Click(inputs.first());
            window.Type(text);
            window.TabAway();
        } catch (const Exception&) {
            // Covered or gone, as behind an error page: the press that follows still tells what shows.
            return false;
        }
        WaitForCards();
        window.Settle();
        return true;
    }

    /// Lets a save that the press began end, as long as a call that waits for the user may take: closing the page
    /// and resetting the scripts under it would turn what it ends with into "Js engine was shut down".
    void WaitForTheSave(const std::shared_ptr<CustomPageModel>& host) {
        const auto page = ModelOf<EditPageModel>(host);
        if (!page)
            return;
        try {
            WaitUntil([&] { return !page->IsActionRunning(); }, std::chrono::seconds(2));
        } catch (const TimeoutException&) {
        }
        WaitForCards();
        window.Settle();
    }

    /// Clicks the element of this object name if it shows, then the page's own main button; says what it clicked.
    QString Press(const QString& target) {
        QStringList pressed;
        for (const QString& name : {target, u"primaryAction"_s, u"primaryButton"_s, u"nextButton"_s}) {
            if (name.isEmpty() || !window.IsShown(name))
                continue;
            window.Click(name);
            WaitForCards();
            window.Settle();
            pressed.append(name);
        }
        return pressed.join(u' ');
    }

    /// The views of the modules, with what the scripts had them show.
    std::shared_ptr<UiThreadViewServices> moduleViews = std::make_shared<UiThreadViewServices>();

private:
    QTemporaryDir folder_;
    QTemporaryDir outside_;
    std::shared_ptr<FakeAttachmentStore> attachments_ =
        std::make_shared<FakeAttachmentStore>(folder_.filePath(u"attachments"_s));
    StubHttpServer server_;
    std::shared_ptr<FakeBackendSignIn> signIn_ = std::make_shared<FakeBackendSignIn>();
    std::shared_ptr<GeolocationService> geolocation_;
    std::shared_ptr<Testing::ImageCardReaders> cardReaders_ = std::make_shared<Testing::ImageCardReaders>();
    ComponentRepository cardDialog_;
    std::shared_ptr<FakeLauncher> launcher_ = std::make_shared<FakeLauncher>();
    ComponentRepository repository_;
    ScopedService components_{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository_)};
    ScopedService elementFooters_{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    std::shared_ptr<CultureService> cultureService_ = std::make_shared<CultureService>();
    ScopedService cultures_{Service::CultureService, cultureService_};
    ScopedService configuration_{Service::ApplicationConfiguration, std::make_shared<ApplicationConfiguration>()};
    ScopedService clock_{Service::DateTimeService, std::make_shared<DateTimeService>()};
};

TEST_F(ScriptSurfaceRunner, RunsTheCases) {
    const QString path = qEnvironmentVariable("FUZZ_SCRIPTS_CASES");
    if (path.isEmpty())
        GTEST_SKIP() << "FUZZ_SCRIPTS_CASES names no file of cases";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    int number = 0;
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject description = QJsonDocument::fromJson(line).object();
        Tell("@@begin " + QByteArray::number(number));
        // Each case is its own page: a mistake told in an earlier one must be told in it again.
        ForgetAuthorWarnings();
        QJsonObject outcome;
        {
            const LogCapture log(LogLevel::Warn);
            try {
                RunCase(description, outcome);
            } catch (...) {
                outcome[u"exception"_s] = Shortened(MessageOf(std::current_exception()));
            }
            // A failed case may leave cards on their way; they end before the next case's.
            try {
                WaitForCards();
            } catch (...) {
            }
            outcome[u"log"_s] = ToJson(log.Messages(LogLevel::Warn));
        }
        outcome[u"errorPages"_s] =
            ToJson(std::exchange(menuViews->ErrorPages, {}) + std::exchange(moduleViews->ErrorPages, {}));
        outcome[u"viewWarnings"_s] = ToJson(window.TakeWarnings());
        // Only once the outcome is taken: what the case left waiting then fails with its engine, which the client
        // ends quietly, and these views would count it as the case's error page.
        try {
            ResetScripts();
            WaitForCards();
        } catch (...) {
            outcome[u"exception"_s] = Shortened(MessageOf(std::current_exception()));
        }
        menuViews->ErrorPages.clear();
        moduleViews->ErrorPages.clear();
        menuViews->Snackbars.clear();
        moduleViews->Snackbars.clear();
        Tell("@@end " + QByteArray::number(number) + ' ' + QJsonDocument(outcome).toJson(QJsonDocument::Compact));
        ++number;
    }
}

/// With FUZZ_SCRIPTS_SYMBOLIZE=<report stem>, prints the frames of that crash report, one a line.
TEST(ScriptSurfaceCrash, Describes) {
    const QString stem = qEnvironmentVariable("FUZZ_SCRIPTS_SYMBOLIZE");
    if (stem.isEmpty())
        GTEST_SKIP();
    QFile frames(stem + u".frames"_s);
    QFile maps(stem + u".maps"_s);
    ASSERT_TRUE(frames.open(QIODevice::ReadOnly) && maps.open(QIODevice::ReadOnly));
    const QByteArray raw = frames.readAll();
    std::vector<quintptr> pointers(raw.size() / sizeof(quintptr));
    memcpy(pointers.data(), raw.constData(), pointers.size() * sizeof(quintptr));
    for (const QString& frame : CrashSymbols::Describe(pointers, maps.readAll(), std::time(nullptr)))
        Tell("@@frame " + frame.toUtf8());
}

/// The crash handler writes its report where the driver looks for it.
const bool CrashesCaught = [] {
    const QString folder = qEnvironmentVariable("FUZZ_SCRIPTS_CRASHES");
    return !folder.isEmpty() && CrashCapture::Install({.Folder = folder, .Version = u"fuzz"_s});
}();

} // namespace
} // namespace Korvid
