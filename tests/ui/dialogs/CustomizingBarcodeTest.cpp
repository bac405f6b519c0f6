#include "ui/dialogs/scanner/CustomizingBarcode.h"

#include "data/facades/IDataManager.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "framework/support/Format.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "platform/images/ImageService.h"
#include "platform/media/devices/SoundPlayer.h"
#include "script_api/UiThreadViewServices.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/media/NullAudioSink.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestFrameSource.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/dialogs/scanner/BarcodeScannerDialogModule.h"
#include "ui/dialogs/scanner/BarcodeScannerPage.h"
#include "ui/dialogs/scanner/FrameDecoding.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/services/views/SnackbarPlacement.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Answers each scan with the code that the test chooses, and keeps what the scan was asked for.
class FakeScanner final : public IBarcodeScannerProvider {
public:
    Task<std::optional<Barcode>> ScanSingleBarcodeAsync(std::optional<QList<CodeFormat>> barcodeFormats,
                                                        BarcodeProcessingFunction barcodeProcessing,
                                                        BarcodeLookupFunction getResults) override {
        Formats = std::move(barcodeFormats);
        HadProcessing = bool(barcodeProcessing);
        HadLookup = bool(getResults);
        OnUiThread = QThread::currentThread() == qApp->thread();
        co_return Answer;
    }

    std::optional<Barcode> Answer;
    std::optional<QList<CodeFormat>> Formats;
    bool HadProcessing = false;
    bool HadLookup = false;
    bool OnUiThread = false;
};

class BarcodeModuleTest : public testing::Test {
protected:
    BarcodeModuleTest() {
        repository_.AddInstance<IImageService>(std::make_shared<ImageService>());
        js.Register(std::make_shared<CustomizingBarcode>(scanner_, std::make_shared<UiThreadViewServices>()));
        js.Load(u"var barcode = require('barcode/v1');"_s);
    }

    /// The code in a PNG that the script got as Base64, read on white as a camera would see it on paper.
    static std::optional<DecodedCode> DecodeBase64(const Value& base64, QSize* size = nullptr) {
        const QImage png = QImage::fromData(QByteArray::fromBase64(base64.StringOr().toLatin1()), "PNG");
        if (size)
            *size = png.size();
        QImage paper(png.size() + QSize(80, 80), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(40, 40, png);
        return FrameDecoding(std::nullopt).Decode(paper);
    }

    Quillmark::ComponentRepository repository_;
    ScopedService components_{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository_)};
    std::shared_ptr<FakeScanner> scanner_ = std::make_shared<FakeScanner>();
    TestEngine js;
};

TEST_F(BarcodeModuleTest, DrawsTheCodeAsABase64PngOf500By500OrOfTheGivenSize) {
    QSize size;
    const std::optional<DecodedCode> qr =
        DecodeBase64(js.Eval(u"await barcode.generateBarcodeAsync('123', 'QR_CODE')"_s), &size);
    ASSERT_TRUE(qr);
    EXPECT_EQ(qr->Text, u"123"_s);
    EXPECT_EQ(qr->Format, CodeFormat::QR_CODE);
    EXPECT_EQ(size, QSize(500, 500));

    // A format's number stands for it too.
    const std::optional<DecodedCode> linear = DecodeBase64(
        js.Eval(u"await barcode.generateBarcodeAsync('PART-77', '16', {size: {width: 600, height: 120}})"_s), &size);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->Text, u"PART-77"_s);
    EXPECT_EQ(linear->Format, CodeFormat::CODE_128);
    EXPECT_GE(size.width(), 600);
    EXPECT_EQ(size.height(), 120);
}

TEST_F(BarcodeModuleTest, RejectsAnUnknownFormatAMissingSizeAndDataThatTheFormatCannotCarry) {
    const struct {
        const char* Call;
        const char* Error;
    } cases[] = {
        {"'123', 'qr_code'", "Unknown barcode format : qr_code"},
        {"'123', '3'", "Unknown barcode format : 3"},
        {"'123', 'QR_CODE', {}", "generateBarcodeAsync needs barcodeOptions.size as an object."},
        {"'123', 'QR_CODE', {size: {}}", "generateBarcodeAsync needs barcodeOptions.size.width as a number."},
        {"'123', 'QR_CODE', {size: {width: 200, height: '90'}}",
         "generateBarcodeAsync needs barcodeOptions.size.height as a number, not 90."},
        {"'123', 'QR_CODE', {size: {width: NaN, height: 90}}",
         "generateBarcodeAsync needs barcodeOptions.size.width as a finite number, not null, NaN or Infinity."},
        {"'123', 'QR_CODE', {size: {width: 200, height: -Infinity}}",
         "generateBarcodeAsync needs barcodeOptions.size.height as a finite number, not null, NaN or Infinity."},
        {"'123', 'QR_CODE', {size: {width: -5, height: 90}}",
         "generateBarcodeAsync needs barcodeOptions.size.width between 0 and 8192, not -5."},
        {"'123', 'QR_CODE', {size: {width: 200, height: 3e9}}",
         "generateBarcodeAsync needs barcodeOptions.size.height between 0 and 8192, not 3000000000."},
        {"'not digits', 'EAN_13'", "Failed to generate barcode"},
        {"undefined, 'QR_CODE'", "The argument 'barcodeData' of generateBarcodeAsync must be a text; it is undefined."},
        {"null, 'QR_CODE'", "The argument 'barcodeData' of generateBarcodeAsync must be a text; it is null."},
    };
    const LogCapture log(LogLevel::Warn);
    for (const auto& c : cases) {
        EXPECT_EQ(js.ErrorOf(Format("await barcode.generateBarcodeAsync({})", c.Call)), QString::fromUtf8(c.Error))
            << c.Call;
    }
    // Each is the script's mistake, none a fault of the client.
    EXPECT_EQ(log.Text(LogLevel::Fatal), QString());
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Invalid Arguments were used for the barcode generator."_s))
        << log.Text().toStdString();
}

TEST_F(BarcodeModuleTest, ARefusedHugeTextIsQuotedByItsStartAndLengthInTheRefusalAndInTheLog) {
    const LogCapture log(LogLevel::Warn);
    const QString expected = u"generateBarcodeAsync needs barcodeOptions.size.width as a number, not "_s +
                             QString(ExcerptLength, u'w') + u"… (100000000 characters)."_s;
    const QString call =
        u"barcode.generateBarcodeAsync('123', 'QR_CODE', {size: {width: 'w'.repeat(1e8), height: 9}})"_s;
    EXPECT_EQ(js.ErrorOf(u"await "_s + call), expected);

    // Nothing awaits this one, so the engine logs the refusal once its promise jobs have run.
    js.Load(call);
    WaitUntil([&] { return !log.Messages(LogLevel::Warn).isEmpty(); });
    const QStringList lines = log.Messages(LogLevel::Warn);
    ASSERT_EQ(lines.size(), 1) << log.Text().left(2'000).toStdString();
    EXPECT_TRUE(lines[0].contains(expected)) << lines[0].left(2'000).toStdString();
    EXPECT_LT(lines[0].size(), 2'000);
}

TEST_F(BarcodeModuleTest, ScansOnTheUiThreadWithTheNamedFormatsAndGivesTheCodeOrUndefined) {
    scanner_->Answer = Barcode{.Code = u"WO-1001"_s, .Format = CodeFormat::QR_CODE, .Data = u"order 1001"_s};
    js.Load(u"var options = {barcodeFormats: ['QR_CODE', 'qr_code', 7, 'EAN_13'], barcodeProcessing: code => null,"
            "               getResults: code => null};"_s);
    EXPECT_EQ(js.Eval(u"await barcode.scanBarcodeAsync(options)"_s), Value(u"WO-1001"_s));
    EXPECT_EQ(scanner_->Formats, (QList<CodeFormat>{CodeFormat::QR_CODE, CodeFormat::EAN_13}));
    EXPECT_TRUE(scanner_->HadProcessing);
    // A lookup belongs to the other scan only.
    EXPECT_FALSE(scanner_->HadLookup);
    EXPECT_TRUE(scanner_->OnUiThread);

    EXPECT_EQ(js.Eval(u"typeof await barcode.scanBarcodeAndShowResultAsync(options)"_s), Value(u"undefined"_s));
    EXPECT_TRUE(scanner_->HadLookup);

    scanner_->Answer.reset();
    EXPECT_EQ(js.Eval(u"typeof await barcode.scanBarcodeAsync()"_s), Value(u"undefined"_s));
    EXPECT_EQ(scanner_->Formats, std::nullopt);
    EXPECT_FALSE(scanner_->HadProcessing);
}

/// The items of that name that a view has made, shown or not.
int ItemsNamed(const QQuickItem* item, const QString& name) {
    int count = item->objectName() == name ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += ItemsNamed(child, name);
    return count;
}

/// Data that is never read: only its events count, which the test raises where the real data raises them.
class DataEvents final : public IDataManager {
public:
    Task<LoadedBusinessObjects> QueryBusinessObjectsByTypeAndUidsAsync(QString, QStringList,
                                                                       CancellationToken) override {
        co_return {};
    }
    Task<LoadedBusinessObjects> QueryBusinessObjectByDefinitionAndUidsAsync(const BaseObjectDefinition&,
                                                                            std::optional<QStringList>,
                                                                            CancellationToken) override {
        co_return {};
    }
    Task<QString> StartTransientContextAsync(QString id) override { co_return id; }
    Task<> CommitTransientContextAsync(QString) override { co_return; }
    Task<> RollbackTransientContextAsync(QString) override { co_return; }
    Task<BusinessObjectMap> GetAffectedBusinessObjectsForTransientSessionAsync(QString) override { co_return {}; }
    Task<std::optional<QStringList>> GetTransientSessionsArrayAsync() override { co_return std::nullopt; }
    void OnDataChanging(const DataChangedEventArgs&) override {}
};

/// Runs UI work on the UI thread and puts snackbars on the modal page, as the real view services do.
class SnackbarViewServices final : public UiThreadViewServices {
public:
    void ShowSnackbar(QString message, bool smallSize) override {
        FakeViewServices::ShowSnackbar(message, smallSize);
        if (Shown)
            Shown();
        Detach(
            ShowSnackbarOnPagesAsync(Service::NavigationHelper->CurrentPage(), nullptr, message, smallSize, nullptr));
    }
    using FakeViewServices::ShowSnackbar;

    /// Runs as each snackbar is asked for, as a person reacts to what they read.
    std::function<void()> Shown;
};

/// A script's scan in the real dialog, fed with the frames that the test shows to its camera, or with those of the
/// source given.
class BarcodeModuleWindowTest : public testing::TestWithParam<WindowForm> {
protected:
    explicit BarcodeModuleWindowTest(std::shared_ptr<IScannerFrameSource> frames = std::make_shared<NoCamera>())
        : window_(GetParam().Window) {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite })");
        repository_.AddInstance<IScannerFrameSource>(std::move(frames));
        repository_.AddInstance<IViewServices>(views_);
        repository_.AddInstance<ISoundPlayerProvider>(std::make_shared<SoundPlayerProvider>());
        repository_.AddInstance<IDataManager>(data_);
        BarcodeScannerDialogModule().AddSubcomponents(repository_);
        js_.Register(ComponentContainer(repository_).ResolveInstance<CustomizingBarcode>());
    }

    std::shared_ptr<BarcodeScannerPage> Page() const {
        return std::dynamic_pointer_cast<BarcodeScannerPage>(Service::NavigationHelper->CurrentPage());
    }

    void OpenCamera() {
        WaitUntil([&] { return window_.IsShown("cameraView") && Page() && Page()->VideoSink(); });
        // The page slides in.
        WaitUntil([&] { return window_.BoundsOf("bottomRow").bottom() <= window_.Window().height(); });
        camera_.emplace(Page()->VideoSink());
    }

    /// Shows the code until the page has looked at a frame of it, or has closed.
    void Show(const QString& code, CodeFormat format) {
        const auto page = Page();
        if (!page)
            throw InvalidOperationException(Format("The scanner closed before the camera showed '{}'.", code));
        const int decoded = page->DecodedFrames();
        camera_->Play(TestFrameSource::Scene(code, format));
        WaitUntil([&] { return page->DecodedFrames() > decoded || !Page(); });
        window_.Settle();
    }

    // Before anything asks for the audio devices.
    NullAudioSink speaker_;
    QTemporaryDir folder_;
    ScopedService settings_{Service::SettingsStorageProvider,
                            std::make_shared<SettingsStorageProvider>(folder_.path())};
    std::shared_ptr<SnackbarViewServices> views_ = std::make_shared<SnackbarViewServices>();
    std::shared_ptr<DataEvents> data_ = std::make_shared<DataEvents>();
    ScopedService viewServices_{Service::ViewServices, views_};
    ScopedService elements_{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    TestWindow window_;
    ComponentRepository repository_;
    TestEngine js_;
    std::optional<TestFrameSource> camera_;
};

TEST_P(BarcodeModuleWindowTest, AScriptsScanSkipsOtherFormatsAndInvalidCodesAndResolvesWithTheFirstValidOne) {
    js_.Load(uR"(var scanned = "not yet", resolvedAt = 0, checkedAt = {};
        require('barcode/v1').scanBarcodeAsync({
            barcodeFormats: ["QR_CODE", "EAN_13"],
            barcodeProcessing: code => {
                checkedAt[code] = Date.now();
                return code === "WO-0000" ? { result: "invalid", errorMessage: "No such work order" }
                                          : { result: "valid" };
            },
        }).then(code => { scanned = code; resolvedAt = Date.now(); });)"_s);
    OpenCamera();
    window_.Click("scanMode");
    Show(u"PART-77"_s, CodeFormat::CODE_128);
    // The code goes as soon as it has been answered: held in view past the scanner's rest, it would be read again.
    views_->Shown = [&] { camera_->Play(TestFrameSource::Scene()); };
    Show(u"WO-0000"_s, CodeFormat::QR_CODE);
    WaitUntil([&] { return !views_->Snackbars.isEmpty(); });
    views_->Shown = {};
    // The answer shows on the scanner itself, over the camera's picture, and scanning goes on.
    WaitUntil([&] { return window_.TextsIn("scannerSnackbar").contains(u"No such work order"_s); });
    WaitUntil(
        [&] { return window_.Property("Snackbar", "scale") == 1 && window_.Property("Snackbar", "opacity") == 1; });
    EXPECT_EQ(views_->Snackbars, QStringList({u"No such work order"_s}));
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"not yet"_s));
    window_.Settle();
    window_.SaveInBothThemes("dialogs/barcode-module-scan-" + GetParam().Name);

    // The code comes after the code-scanned sound. The script notes when it checked the code and when it got it, so
    // that the test's own waits, slow on a busy machine, are not counted.
    const auto page = Page();
    Show(u"WO-1001"_s, CodeFormat::QR_CODE);
    // Such a scan has no list of codes, so the view makes no entry of it, which would be drawn for nobody.
    WaitUntil([&] { return !page->Model()->Results().isEmpty(); });
    window_.Settle();
    EXPECT_EQ(ItemsNamed(window_.Window().contentItem(), u"scannedCode"_s), 0);
    WaitUntil([&] { return js_.Eval(u"scanned"_s) != Value(u"not yet"_s); });
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"WO-1001"_s));
    const double afterShown = js_.Eval(u"resolvedAt - checkedAt['WO-1001']"_s).AsDouble();
    EXPECT_GE(afterShown, 1200);
    EXPECT_LE(afterShown, 1300 + 1000);
    window_.WaitUntilGone("nativePage:barcodeScanner");

    // Closing gives undefined.
    js_.Load(u"scanned = 'not yet'; require('barcode/v1').scanBarcodeAsync({}).then(code => scanned = typeof code);"_s);
    OpenCamera();
    window_.Click("close");
    WaitUntil([&] { return js_.Eval(u"scanned"_s) != Value(u"not yet"_s); });
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"undefined"_s));
}

TEST_P(BarcodeModuleWindowTest, ALookupShowsTheScriptsElementForEachCodeAndSaysWhenItFoundNothingOrFailed) {
    // The lookup reads the order, as a query of data/v1 would; a save of it looks it up again.
    js_.Register(ScriptModule{
        .Name = u"orders"_s,
        .Methods = {{"Read", [data = data_] { data->QueryPerformed.Raise({u"Order"_s, QStringList{u"o1"_s}}); }}}});
    js_.Load(uR"(var ended = "not yet", status = "Scheduled";
        require('barcode/v1').scanBarcodeAndShowResultAsync({
            getResults: async code => {
                require('orders/v1').read();
                if (code === "WO-0000")
                    throw new Error("The parts catalogue is not loaded");
                return code !== "WO-1001" ? null : {
                    result: "valid",
                    data: [{ type: "itemElement", props: { title: "Descale the ice machine", subTitle: status } }],
                };
            },
        }).then(result => ended = typeof result);)"_s);
    OpenCamera();
    // A lookup always holds to scan, so that its result stays in view.
    EXPECT_FALSE(window_.IsShown("scanMode"));
    const QPointF hold = window_.BoundsOf("holdToScanGestureView").center();
    window_.PressAt(hold);
    Show(u"WO-1001"_s, CodeFormat::QR_CODE);
    WaitUntil([&] { return window_.TextsIn("scanResult").contains(u"Descale the ice machine"_s); });
    window_.Settle();
    window_.SaveInBothThemes("dialogs/barcode-module-lookup-" + GetParam().Name);

    js_.Load(u"status = 'In progress';"_s);
    js_.OnScriptThread([&] { data_->DataChanged.Raise({{{u"Order"_s, {u"o2"_s}}}}); });
    js_.OnScriptThread([&] { data_->DataChanged.Raise({{{u"Order"_s, {u"o1"_s}}}}); });
    WaitUntil([&] { return window_.TextsIn("scanResult").contains(u"In progress"_s); });

    Show(u"WO-9999"_s, CodeFormat::QR_CODE);
    WaitUntil([&] { return window_.TextsIn("scannerSnackbar").contains(u"Nothing found for this barcode"_s); });
    // What was found before stays.
    EXPECT_TRUE(window_.TextsIn("scanResult").contains(u"Descale the ice machine"_s));

    // A lookup that fails says so, and the scanner waits for the next code.
    Show(u"WO-0000"_s, CodeFormat::QR_CODE);
    WaitUntil([&] { return window_.TextsIn("scannerSnackbar").contains(u"This barcode could not be looked up"_s); });
    window_.Settle();
    window_.SaveInBothThemes("dialogs/barcode-module-lookup-failed-" + GetParam().Name);
    EXPECT_TRUE(window_.TextsIn("scanResult").contains(u"Descale the ice machine"_s));
    EXPECT_TRUE(window_.IsShown("cameraView"));
    window_.ReleaseAt(hold);
    window_.Click("close");
    WaitUntil([&] { return js_.Eval(u"ended"_s) != Value(u"not yet"_s); });
    EXPECT_EQ(js_.Eval(u"ended"_s), Value(u"undefined"_s));
}

/// The stand-in for a camera, as a test's client registers it.
class PrintedCodeScanTest : public BarcodeModuleWindowTest {
protected:
    PrintedCodeScanTest()
        : BarcodeModuleWindowTest(std::make_shared<PrintedCodeFrameSource>(QStringList{u"ELE-1013"_s, u"MEC-2044"_s},
                                                                           std::make_shared<ImageService>())) {}

    /// Starts a script's scan of the labels on parts' boxes, switched to scan without holding.
    void Scan() {
        js_.Load(uR"(scanned = "not yet";
            require('barcode/v1').scanBarcodeAsync({ barcodeFormats: ["CODE_128"] }).then(code => scanned = code);)"_s);
        WaitUntil([&] { return window_.IsShown("cameraView") && Page() && Page()->HasCamera(); });
        WaitUntil([&] { return window_.BoundsOf("bottomRow").bottom() <= window_.Window().height(); });
    }

    Value Scanned() {
        WaitUntil([&] { return js_.Eval(u"scanned"_s) != Value(u"not yet"_s); });
        window_.WaitUntilGone("nativePage:barcodeScanner");
        return js_.Eval(u"scanned"_s);
    }
};

TEST_P(PrintedCodeScanTest, EachScanReadsTheNextLabelOffThePictureAndAfterTheLastSeesTheWallAlone) {
    js_.Load(u"var scanned;"_s);
    Scan();
    EXPECT_FALSE(window_.IsShown("noCamera"));
    // Holding to scan is the first mode; the code is read only while the button is held.
    const QPointF hold = window_.BoundsOf("holdToScanGestureView").center();
    WaitUntil([&] { return Page()->DecodedFrames() >= 3; });
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"not yet"_s));
    window_.Settle();
    window_.SaveInBothThemes("dialogs/printed-code-scan-" + GetParam().Name);
    window_.PressAt(hold);
    EXPECT_EQ(Scanned(), Value(u"ELE-1013"_s));
    window_.ReleaseAt(hold);

    Scan();
    window_.Click("scanMode");
    EXPECT_EQ(Scanned(), Value(u"MEC-2044"_s));

    // Every label has been shown: the frames keep coming, with no code on them.
    Scan();
    const auto page = Page();
    WaitUntil([&] { return page->DecodedFrames() >= 3; });
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"not yet"_s));
    window_.Click("close");
    EXPECT_EQ(Scanned(), Value());
}

/// A camera that is there but fails to start, as one that another program holds.
class FailingCameraScanTest : public BarcodeModuleWindowTest {
protected:
    FailingCameraScanTest() : BarcodeModuleWindowTest(std::make_shared<SilentCamera>(true)) {}
};

TEST_P(FailingCameraScanTest, AScriptsScanSaysThatNoCameraCanBeUsedAndResolvesWithUndefinedOnceTheUserCloses) {
    js_.Load(uR"(var scanned = "not yet";
        require('barcode/v1').scanBarcodeAsync({ barcodeFormats: ["QR_CODE"] })
            .then(code => scanned = typeof code, error => scanned = "rejected: " + error);)"_s);
    WaitUntil([&] { return window_.IsShown("noCamera"); });
    EXPECT_TRUE(window_.TextsIn("noCamera").contains(u"No camera is available for scanning."_s));
    // The scan waits for the user, who reads why nothing shows.
    window_.Settle();
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"not yet"_s));
    window_.Click("close");
    WaitUntil([&] { return js_.Eval(u"scanned"_s) != Value(u"not yet"_s); });
    EXPECT_EQ(js_.Eval(u"scanned"_s), Value(u"undefined"_s));
    window_.WaitUntilGone("nativePage:barcodeScanner");
}

const auto forms = testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                   WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}});

INSTANTIATE_TEST_SUITE_P(Forms, PrintedCodeScanTest, forms, WindowFormName);

INSTANTIATE_TEST_SUITE_P(Forms, BarcodeModuleWindowTest, forms, WindowFormName);

INSTANTIATE_TEST_SUITE_P(Forms, FailingCameraScanTest, forms, WindowFormName);

} // namespace
} // namespace Korvid
