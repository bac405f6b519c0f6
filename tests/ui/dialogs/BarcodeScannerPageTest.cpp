#include "ui/dialogs/scanner/BarcodeScannerPage.h"

#include "accessibility/ControlAudit.h"
#include "foundation/services/Service.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "framework/support/Format.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "platform/images/ImageService.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "support/desktop/QuietPlatform.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestFrameSource.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/dialogs/scanner/BarcodeScannerDialogModule.h"
#include "ui/dialogs/scanner/CameraPreview.h"
#include "ui/dialogs/signature/SignaturePadDialogModule.h"
#include "ui/services/views/SnackbarPlacement.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QAccessible>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The frame source that the next scanner starts; none by default.
class SwitchedCamera final : public IScannerFrameSource {
public:
    std::unique_ptr<IFrameStream> Start(QVideoSink* sink) override { return Camera->Start(sink); }

    std::shared_ptr<IScannerFrameSource> Camera = std::make_shared<NoCamera>();
};

/// Settings whose load the test may hold until it lets it end; saves are kept.
class HeldSettings final : public ISettingsStorageProvider {
public:
    std::optional<TaskCompletionSource<Value>> Load;
    int Saves = 0;

private:
    Task<Value> LoadAsync(QString) override { return Load ? Load->GetTask() : TaskFromResult(Value()); }
    Task<> SaveAsync(QString, Value) override {
        ++Saves;
        co_return;
    }
    Task<> RemoveAsync(QString) override { co_return; }
    Task<QString> SetAsideAsync(QString name) override { co_return name; }
};

/// Puts each snackbar on the page on top, as the application's view services do.
class PlacingViewServices final : public FakeViewServices {
public:
    void ShowSnackbar(QString message, bool smallSize) override {
        FakeViewServices::ShowSnackbar(message, smallSize);
        Detach(ShowSnackbarOnPagesAsync(Service::NavigationHelper->CurrentPage(), nullptr, message, smallSize, {}));
    }
    using FakeViewServices::ShowSnackbar;
};

class BarcodeScannerPageTest : public testing::TestWithParam<WindowForm> {
protected:
    BarcodeScannerPageTest() : window_(GetParam().Window) {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite
                                       AppLabel { objectName: "underneath"; x: 16; y: 16
                                                  text: "The page underneath" } })");
        repository_.AddInstance<IScannerFrameSource>(frames_);
        BarcodeScannerDialogModule().AddSubcomponents(repository_);
        provider_ = ComponentContainer(repository_).ResolveInstance<IBarcodeScannerProvider>();
    }

    /// The frame source has no camera unless a test switches it; the test's camera sends the page pictures unless
    /// told otherwise.
    Task<std::optional<Barcode>> OpenAsync(std::optional<QList<CodeFormat>> formats,
                                           BarcodeProcessingFunction processing = {}, bool sendsPictures = true) {
        window_.WaitUntilGone("nativePage:barcodeScanner");
        RestPointer();
        auto scan = provider_->ScanSingleBarcodeAsync(std::move(formats), std::move(processing), {});
        WaitUntil([&] { return window_.IsShown("cameraView") && Page() && Page()->VideoSink(); });
        // The page slides in.
        WaitUntil([&] { return window_.BoundsOf("bottomRow").bottom() <= window_.Window().height(); });
        camera_.emplace(Page()->VideoSink());
        if (sendsPictures)
            camera_->Play(TestFrameSource::Scene());
        return scan;
    }

    /// The pointer starts in the window's corner, where the phone's close button lies, which would then show its
    /// hover colour. A user's rests on the picture in the middle, before the page comes in.
    void RestPointer() { window_.MoveTo(QPointF(window_.Window().width(), window_.Window().height()) / 2); }

    std::shared_ptr<BarcodeScannerPage> Page() const {
        return std::dynamic_pointer_cast<BarcodeScannerPage>(Service::NavigationHelper->CurrentPage());
    }

    /// Shows the code until the page has looked at a frame of it, or has stopped looking.
    void Show(const QString& code, CodeFormat format) {
        const auto page = Page();
        if (!page)
            throw InvalidOperationException(Format("The scanner closed before the camera showed '{}'.", code));
        const int decoded = page->DecodedFrames();
        camera_->Play(TestFrameSource::Scene(code, format));
        WaitUntil([&] { return page->DecodedFrames() > decoded || !Page(); });
        window_.Settle();
    }

    QTemporaryDir folder_;
    ScopedService settings_{Service::SettingsStorageProvider,
                            std::make_shared<SettingsStorageProvider>(folder_.path())};
    std::shared_ptr<FakeViewServices> views_ = std::make_shared<FakeViewServices>();
    ScopedService viewServices_{Service::ViewServices, views_};
    ScopedService navigation_{Service::Navigation, std::make_shared<FakeNavigation>()};
    TestWindow window_;
    std::shared_ptr<SwitchedCamera> frames_ = std::make_shared<SwitchedCamera>();
    ComponentRepository repository_;
    std::shared_ptr<IBarcodeScannerProvider> provider_;
    std::optional<TestFrameSource> camera_;
};

TEST_P(BarcodeScannerPageTest, HoldToScanTakesACodeOnlyWhileTheButtonIsHeldAndTheChosenModeStays) {
    auto scan = OpenAsync(QList<CodeFormat>{CodeFormat::QR_CODE, CodeFormat::EAN_13});
    WaitUntil([&] { return !window_.IsShown("noCamera"); });
    ASSERT_TRUE(window_.IsShown("nativePage:barcodeScanner"));
    ASSERT_TRUE(window_.IsShown("holdToScanGestureView"));
    Show(u"WO-1001"_s, CodeFormat::QR_CODE);
    EXPECT_FALSE(scan.IsCompleted());
    // The camera's picture shows, also on the software renderer: the grey wall, at half its light under the veil.
    EXPECT_NEAR(window_.ColorAt(window_.BoundsOf("veil").topLeft() + QPointF(4, 4)).red(), 100, 8);
    // Only a phone's camera has a light.
    EXPECT_EQ(window_.IsShown("torch"), GetParam().Name == u"phone"_s);
    // Each round background holds its icon with 4 around it; the button's own padding lies outside the circle.
    for (const char* button : {"close", "sound", "scanMode", "torch"}) {
        if (!window_.IsShown(button))
            continue;
        const QRectF circle = window_.Property(button, "anchorRect").toRectF();
        EXPECT_EQ(circle.size(), window_.Property(button, "size").toSizeF() + QSizeF(8, 8)) << button;
        EXPECT_GE(circle.left(), 5) << button;
    }
    // The brackets of the cross-hair are drawn in the theme's neutral grey.
    const QRectF crossHair = window_.BoundsOf("crossHair");
    const QColor bracket = window_.ColorAt(crossHair.topLeft() + QPointF(3, crossHair.height() / 5));
    EXPECT_NEAR(bracket.red(), 0x93, 8);
    EXPECT_NEAR(bracket.blue(), 0x98, 8);
    // The scanner line lies across the middle of the window, which the cross-hair's band surrounds evenly.
    EXPECT_NEAR(window_.BoundsOf("scannerLine").center().y(), crossHair.center().y(), 0.5);
    EXPECT_NEAR(window_.BoundsOf("scannerLine").center().x(), crossHair.center().x(), 0.5);
    // Opened by a tap, the page shows no focus ring: that is for the keyboard.
    EXPECT_FALSE(window_.Property("close", "visualFocus").toBool());
    window_.SaveInBothThemes("dialogs/barcode-scanner-hold-" + GetParam().Name);

    // Still in view as the button goes down, the code would be taken before the next is shown.
    Show({}, CodeFormat::QR_CODE);
    const QPointF hold = window_.BoundsOf("holdToScanGestureView").center();
    window_.PressAt(hold);
    EXPECT_EQ(window_.Property("scannerLine", "color").value<QColor>(), QColor(255, 0, 0));
    // A CODE_128 is not among the formats; the QR code after it is taken.
    Show(u"PART-77"_s, CodeFormat::CODE_128);
    EXPECT_FALSE(scan.IsCompleted());
    Show(u"WO-1001"_s, CodeFormat::QR_CODE);
    const std::optional<Barcode> code = Await(scan);
    window_.ReleaseAt(hold);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Code, u"WO-1001"_s);
    EXPECT_EQ(code->Format, CodeFormat::QR_CODE);
    window_.WaitUntilGone("nativePage:barcodeScanner");

    // Auto-scan from now on, also for the next dialog.
    auto second = OpenAsync(std::nullopt);
    window_.Click("scanMode");
    EXPECT_FALSE(window_.IsShown("holdToScanGestureView"));
    window_.Click("close");
    EXPECT_FALSE(Await(second));
    // Any navigation closes it too, with nothing.
    auto navigated = OpenAsync(std::nullopt);
    Service::Navigation->NavigationStarted.Raise();
    EXPECT_FALSE(Await(navigated));
    // Also after a restart, which reads what was stored afresh.
    Service::SettingsStorageProvider.Reset();
    const ScopedService restarted(Service::SettingsStorageProvider,
                                  std::make_shared<SettingsStorageProvider>(folder_.path()));
    auto third = OpenAsync(std::nullopt);
    EXPECT_FALSE(window_.IsShown("holdToScanGestureView"));
    Show(u"4006381333931"_s, CodeFormat::EAN_13);
    const std::optional<Barcode> ean = Await(third);
    ASSERT_TRUE(ean);
    EXPECT_EQ(ean->Data, u"4006381333931"_s);
}

TEST_P(BarcodeScannerPageTest, TheCaptionsAtTheFootWrapWithinTheWindowsWidthAtALargeTextSize) {
    window_.Device().SetFontScalingFactor(1.5);
    for (const char* culture : {"de-DE", "es-ES", "fr-FR"}) {
        const ScopedCulture language(QString::fromUtf8(culture));
        auto scan = OpenAsync(std::nullopt);
        EXPECT_FALSE(window_.Property("holdToScanButton.caption", "truncated").toBool()) << culture;
        window_.Click("scanMode");
        EXPECT_FALSE(window_.Property("autoScanMode", "truncated").toBool()) << culture;
        // Clear of the round buttons at the sides, which are as far from the window's edges.
        const QRectF caption = window_.BoundsOf("autoScanMode");
        const QRectF scanMode =
            window_.Property("scanMode", "anchorRect").toRectF().translated(window_.BoundsOf("scanMode").topLeft());
        EXPECT_GE(caption.left(), scanMode.right()) << culture;
        EXPECT_LE(caption.right(), window_.Window().width() - scanMode.right()) << culture;
        EXPECT_TRUE(window_.BoundsOf("bottomRow").contains(caption)) << culture;
        window_.Click("scanMode");
        window_.Click("close");
        Await(scan);
    }
}

TEST_P(BarcodeScannerPageTest, TheNoCameraMessageWrapsAndShowsWholeInTheLongestLanguageUntilAPictureArrives) {
    const ScopedCulture french(u"fr-FR"_s);
    auto scan = OpenAsync(std::nullopt, {}, false);
    ASSERT_TRUE(window_.IsShown("noCamera"));
    EXPECT_FALSE(window_.Property("noCamera", "truncated").toBool());
    EXPECT_GT(window_.Property("noCamera", "lineCount").toInt(), 1);
    // It stays clear of the title bar above it.
    EXPECT_GE(window_.BoundsOf("noCamera").top(), window_.BoundsOf("titleBar").bottom());
    window_.SaveInBothThemes("dialogs/barcode-scanner-no-camera-" + GetParam().Name);
    // A picture proves a camera after all.
    camera_->Show(TestFrameSource::Scene());
    WaitUntil([&] { return !window_.IsShown("noCamera"); });
    window_.Click("close");
    EXPECT_FALSE(Await(scan));
}

TEST_P(BarcodeScannerPageTest, ACameraThatFailsToStartSendsNothingOrStopsIsGivenUpWithTheNoCameraMessage) {
    ManualTimers timers;
    const auto failing = std::make_shared<SilentCamera>(true);
    const auto silent = std::make_shared<SilentCamera>(false);

    frames_->Camera = failing;
    auto failed = OpenAsync(std::nullopt, {}, false);
    WaitUntil([&] { return window_.IsShown("noCamera"); });
    EXPECT_FALSE(failing->Running) << "the camera is let go";
    window_.Click("close");
    EXPECT_FALSE(Await(failed));

    frames_->Camera = silent;
    auto waited = OpenAsync(std::nullopt, {}, false);
    timers.Advance(BarcodeScannerPage::FirstPictureTimeout - 1ms);
    window_.Settle();
    EXPECT_FALSE(window_.IsShown("noCamera")) << "a camera takes a moment to start";
    EXPECT_TRUE(silent->Running);
    timers.Advance(1ms);
    window_.Settle();
    EXPECT_TRUE(window_.IsShown("noCamera"));
    EXPECT_FALSE(silent->Running);
    window_.Click("close");
    EXPECT_FALSE(Await(waited));

    // A camera that sends its picture in time keeps it, and the message never shows.
    auto shown = OpenAsync(std::nullopt);
    timers.Advance(BarcodeScannerPage::FirstPictureTimeout);
    window_.Settle();
    EXPECT_FALSE(window_.IsShown("noCamera"));
    EXPECT_TRUE(silent->Running);
    // Then it is unplugged: its last picture must not stand as though it were still looking for a code.
    camera_.reset();
    ASSERT_TRUE(silent->Current);
    silent->Current->Stopped.Raise(u"The camera was unplugged."_s);
    WaitUntil([&] { return window_.IsShown("noCamera"); });
    EXPECT_FALSE(silent->Running);
    window_.Click("close");
    EXPECT_FALSE(Await(shown));
}

TEST_P(BarcodeScannerPageTest, AnInvalidAnswerShowsItsMessageAndScanningGoesOnWhileBackClosesOnlyTheScanner) {
    // The scanner opens over a modal page, here a signature pad, which must outlive any close of the scanner.
    SignaturePadDialogModule(SignatureInk{}).AddSubcomponents(repository_);
    auto signing = ComponentContainer(repository_)
                       .ResolveInstance<ISignaturePadProvider>()
                       ->GetSignatureAsync({}, u"Dana Whitfield"_s, {}, false);
    WaitUntil([&] { return Service::NavigationHelper->CurrentPage() != nullptr; });
    const auto underneath = Service::NavigationHelper->CurrentPage();
    auto scan = OpenAsync(std::nullopt, [](QString code) {
        return TaskFromResult(std::optional<BarcodeProcessingResult>(
            code == u"WO-0000" ? BarcodeProcessingResult{.Result = BarcodeProcessingResultOption::invalid,
                                                         .ErrorMessage = u"No such work order"_s}
                               : BarcodeProcessingResult{}));
    });
    window_.Click("scanMode");
    Show(u"WO-0000"_s, CodeFormat::QR_CODE);
    WaitUntil([&] { return !views_->Snackbars.isEmpty(); });
    EXPECT_EQ(views_->Snackbars, QStringList({u"No such work order"_s}));
    EXPECT_FALSE(scan.IsCompleted());

    const auto page = Page();
    EXPECT_TRUE(Service::NavigationHelper->HandleBackButtonPress());
    EXPECT_FALSE(Await(scan));
    window_.WaitUntilGone("nativePage:barcodeScanner");
    // A second close of the same dialog, as a code's sound ends after back, leaves the page underneath alone.
    Await(page->CloseDialogAsync());
    window_.Settle();
    EXPECT_EQ(Service::NavigationHelper->CurrentPage(), underneath);
    EXPECT_FALSE(signing.IsCompleted());
    EXPECT_TRUE(Service::NavigationHelper->HandleBackButtonPress());
    Await(signing);
}

TEST_P(BarcodeScannerPageTest, AScanAskedForWhileTheScannerIsOpenGivesNoCodeAndOpensNoSecondScanner) {
    // As a web page's script does that calls again before the user has answered.
    auto first = OpenAsync(std::nullopt);
    const auto page = Page();
    auto again = provider_->ScanSingleBarcodeAsync(std::nullopt, {}, {});
    window_.Settle();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(Await(again), std::nullopt);
    EXPECT_EQ(Page(), page);
    window_.Click("close");
    EXPECT_FALSE(Await(first));

    // Closed, it opens for the next scan.
    auto next = OpenAsync(std::nullopt);
    EXPECT_NE(Page(), page);
    window_.Click("close");
    EXPECT_FALSE(Await(next));
}

TEST_P(BarcodeScannerPageTest, APagePushedOverTheScannerEndsTheScanAndTakesTheScannerWithIt) {
    auto scan = OpenAsync(std::nullopt);
    window_.Click("scanMode");
    SignaturePadDialogModule(SignatureInk{}).AddSubcomponents(repository_);
    auto signing = ComponentContainer(repository_)
                       .ResolveInstance<ISignaturePadProvider>()
                       ->GetSignatureAsync({}, u"Dana Whitfield"_s, {}, false);
    // The scan is over as the other page comes, so no code may reach a scanner that is still there afterwards.
    EXPECT_FALSE(Await(scan));
    EXPECT_TRUE(Service::NavigationHelper->HandleBackButtonPress());
    Await(signing);
    window_.WaitUntilGone("nativePage:barcodeScanner");
    EXPECT_EQ(Service::NavigationHelper->CurrentPage(), nullptr);
}

TEST_P(BarcodeScannerPageTest, AClosedScannerGoesWithItsDialogWhileItsSnackbarOrItsSettingsLoadHasNotEnded) {
    // Time stands still, so the snackbar stays on display for as long as the test looks.
    ManualTimers timers;
    const auto settings = std::make_shared<HeldSettings>();
    Service::SettingsStorageProvider.Reset();
    Service::SettingsStorageProvider.Set(settings);
    Service::ViewServices.Reset();
    Service::ViewServices.Set(std::make_shared<PlacingViewServices>());
    auto scan = OpenAsync(std::nullopt, [](QString) {
        return TaskFromResult(std::optional<BarcodeProcessingResult>(BarcodeProcessingResult{
            .Result = BarcodeProcessingResultOption::invalid, .ErrorMessage = u"No such work order"_s}));
    });
    window_.Click("scanMode");
    Show(u"WO-0000"_s, CodeFormat::QR_CODE);
    camera_->Play(TestFrameSource::Scene());
    WaitUntil([&] { return window_.TextsIn("scannerSnackbar").contains(u"No such work order"_s); });
    std::weak_ptr<BarcodeScannerPage> page = Page();
    std::weak_ptr<BarcodeScannerViewModel> model = Page()->Model();
    window_.Click("close");
    EXPECT_FALSE(Await(scan));
    window_.WaitUntilGone("nativePage:barcodeScanner");
    window_.Settle();
    EXPECT_EQ(settings->Saves, 1);
    EXPECT_TRUE(page.expired()) << "the snackbar on display holds the closed page";
    EXPECT_TRUE(model.expired()) << "the snackbar on display holds the closed scanner";

    // Closed before its settings are in: it stores nothing, and goes before the load ends.
    settings->Load.emplace();
    auto early = OpenAsync(std::nullopt);
    page = Page();
    model = Page()->Model();
    window_.Click("close");
    EXPECT_FALSE(Await(early));
    window_.WaitUntilGone("nativePage:barcodeScanner");
    window_.Settle();
    EXPECT_TRUE(page.expired()) << "the settings load holds the closed page";
    EXPECT_TRUE(model.expired()) << "the settings load holds the closed scanner";
    settings->Load->SetResult(Value());
    window_.Settle();
    EXPECT_EQ(settings->Saves, 1);
}

TEST_P(BarcodeScannerPageTest, ACollectingScanListsTheCodesForDeletingAndSendsWhatIsLeft) {
    // No caller asks for this mode yet, so the dialog is put together here as the provider would.
    window_.WaitUntilGone("nativePage:barcodeScanner");
    ComponentContainer container(repository_);
    const auto page = container.ResolveInstance<BarcodeScannerPage>();
    const auto scanner = Make<BarcodeScannerViewModel>(BarcodeScannerServices{
        .Settings = Service::SettingsStorageProvider.Get(), .Images = std::make_shared<ImageService>()});
    scanner->SetScannerMode(BarcodeScannerMode::ScanMultiple);
    QStringList seen;
    scanner->SetBarcodeProcessing([&seen](QString code) {
        seen.append(code);
        return TaskFromResult(std::optional<BarcodeProcessingResult>(
            BarcodeProcessingResult{.Data = code == u"PUMP-7" ? u"Circulation pump CP-7"_s : QString()}));
    });
    page->SetModel(scanner);
    scanner->SetView(page);
    RestPointer();
    const Task<> shown = page->ShowDialogAsync();
    WaitUntil([&] { return window_.IsShown("cameraView") && page->VideoSink(); });
    WaitUntil([&] { return window_.BoundsOf("bottomRow").bottom() <= window_.Window().height(); });
    camera_.emplace(page->VideoSink());
    camera_->Play(TestFrameSource::Scene());
    window_.Click("scanMode");
    // With nothing to send the keyboard passes the button by.
    QQuickItem* const tapped = window_.Window().activeFocusItem();
    EXPECT_FALSE(window_.TabOrder().contains(u"send"_s));
    // The Tab presses leave the focus, and its ring, on a button, which a user who taps never sees: back to where the
    // tap left it, with no ring.
    tapped->forceActiveFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(window_.Property("close", "visualFocus").toBool());
    EXPECT_FALSE(window_.Property("send", "isActive").toBool());
    EXPECT_FALSE(window_.IsShown("sendBadge"));

    // Until the page has reported the code once more.
    const auto scan = [&](const QString& code, CodeFormat format) {
        const qsizetype before = seen.count(code);
        camera_->Play(TestFrameSource::Scene(code, format));
        WaitUntil([&] { return seen.count(code) > before; });
    };
    scan(u"PUMP-7"_s, CodeFormat::QR_CODE);
    scan(u"4006381333931"_s, CodeFormat::EAN_13);
    // The same code again adds nothing.
    scan(u"PUMP-7"_s, CodeFormat::QR_CODE);
    scan(u"WO-1001"_s, CodeFormat::CODE_128);
    camera_->Play(TestFrameSource::Scene());
    WaitUntil([&] { return window_.Property("barcodeList", "count").toInt() == 3; });
    WaitUntil([&] {
        return std::ranges::none_of(scanner->Barcodes(),
                                    [](const auto& entry) { return entry->ImageSource().isEmpty(); });
    });
    window_.Settle();
    EXPECT_EQ(window_.TextOf("sendBadgeCount"), u"3"_s);
    EXPECT_TRUE(window_.Property("send", "isActive").toBool());
    // The list keeps under the scan window, above the bottom row.
    const QRectF list = window_.BoundsOf("barcodeList");
    EXPECT_GE(list.top(), window_.BoundsOf("crossHair").bottom());
    EXPECT_LE(list.bottom(), window_.BoundsOf("bottomRow").top());
    // It has come to its end, where the newest code is.
    WaitUntil([&] {
        const QRectF last = window_.BoundsOf(window_.FindText(u"WO-1001"_s));
        return last.bottom() <= list.bottom() + 0.5 && last.top() >= list.top();
    });
    EXPECT_FALSE(window_.IsShown("noCamera")) << "the camera sends its pictures";
    window_.SaveInBothThemes("dialogs/barcode-scanner-collect-" + GetParam().Name);
    const ControlAudit audit = ControlAudit::Of(window_.Window());
    EXPECT_EQ(audit.Faults, QStringList()) << audit.ToText().toStdString();

    const QList<QQuickItem*> entries = window_.FindAll("scannedCode");
    QQuickItem* pump = nullptr;
    for (QQuickItem* entry : entries) {
        if (window_.TextOf(window_.Find("code", entry)) == u"PUMP-7")
            pump = entry;
    }
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(window_.TextOf(window_.Find("data", pump)), u"Circulation pump CP-7"_s);
    // Formats go by the names that people know them by.
    EXPECT_EQ(window_.TextOf(window_.Find("format", pump)), u"QR Code"_s);
    EXPECT_EQ(window_.TextsIn("barcodeList").filter(u"EAN"_s), QStringList{u"EAN-13"_s});
    // Each delete button says which code it takes away.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window_.Find("delete", pump))->text(QAccessible::Name),
              u"Remove PUMP-7 from the list"_s);
    window_.ScrollIntoView(window_.Find("delete", pump));
    window_.Click(window_.Find("delete", pump));
    WaitUntil([&] { return window_.Property("barcodeList", "count").toInt() == 2; });
    EXPECT_EQ(window_.TextOf("sendBadgeCount"), u"2"_s);

    window_.Click("send");
    Await(shown);
    window_.WaitUntilGone("nativePage:barcodeScanner");
    EXPECT_FALSE(scanner->IsCancelled());
    QList<ScanResult> sent;
    for (const auto& result : scanner->Results())
        sent.append(*result);
    EXPECT_EQ(sent, QList<ScanResult>({{u"4006381333931"_s, CodeFormat::EAN_13, u"4006381333931"_s},
                                       {u"WO-1001"_s, CodeFormat::CODE_128, u"WO-1001"_s}}));
}

TEST(BarcodeScannerPermissionTest, ADeniedCameraSaysHowToAllowItAndOpensNoScanner) {
    class CameraDenied : public IDevicePermissions {
        Task<bool> GetIsCameraAllowedAsync() override { co_return false; }
        Task<bool> GetIsStorageReadAllowedAsync() override { co_return true; }
        Task<bool> GetIsGpsTrackingAllowedAsync(bool) override { co_return true; }
        Task<bool> GetIsLocationAllowedAsync(bool) override { co_return true; }
        Task<bool> IsNotificationAllowedAsync() override { co_return true; }
    };
    class Platform : public QuietPlatform {
        std::shared_ptr<IDevicePermissions> Permissions() const override { return std::make_shared<CameraDenied>(); }
    };
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService viewServices{Service::ViewServices, views};
    const ScopedService platform{Service::PlatformServices, std::make_shared<Platform>()};
    ComponentRepository repository;
    repository.AddInstance<IScannerFrameSource>(std::make_shared<NoCamera>());
    BarcodeScannerDialogModule().AddSubcomponents(repository);
    const auto provider = ComponentContainer(repository).ResolveInstance<IBarcodeScannerProvider>();

    EXPECT_EQ(Await(provider->ScanSingleBarcodeAsync(std::nullopt, {}, {})), std::nullopt);
    EXPECT_EQ(views->Alerts, QStringList({u"Camera permission required|To use this function, you have to allow access "
                                          "to the camera for this application in the application settings"_s}));
}

TEST(CameraPreviewTest, CropsTheFrameToFillTheItemWithItsAspectKept) {
    const struct {
        QSizeF Frame;
        QSizeF Item;
        QRectF Shown;
    } cases[] = {
        {{1280, 720}, {900, 640}, {133.75, 0, 1012.5, 720}},
        {{1280, 720}, {390, 800}, {464.5, 0, 351, 720}},
        {{720, 1280}, {800, 390}, {0, 464.5, 720, 351}},
        {{640, 480}, {320, 240}, {0, 0, 640, 480}},
        {{}, {320, 240}, {}},
        {{640, 480}, {0, 240}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraPreview::CropOf(c.Frame, c.Item), c.Shown) << c.Frame.width() << "x" << c.Item.width();
}

INSTANTIATE_TEST_SUITE_P(Forms, BarcodeScannerPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
