/*
 * Runs the signature pad from request to result: a provider resolved from the dialog module's
 * registrations opens the page in a test window, strokes are drawn by mouse or touch, and the data
 * URL that comes back is decoded into pixels again. The fixture's tests run in a desktop and in a
 * phone form, while a separate test covers the module with the tight crop. While one pad is open a
 * second request is answered with nothing, so a test ends one pad before it opens the next.
 */
#include "foundation/services/Service.h"
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "navigation/signature/SignatureDataUrl.h"
#include "platform/display/KeepScreenOn.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/dialogs/selection/PopUpDialogProvider.h"
#include "ui/dialogs/signature/SignaturePadDialogModule.h"
#include "ui/dialogs/signature/SignaturePadPage.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A phone's display, so that the pad takes its small style there.
constexpr DisplayInfo PhoneDisplay{.Width = 390, .Height = 844, .Density = 1, .RefreshRate = 60};

class SignaturePadTest : public testing::TestWithParam<WindowForm> {
protected:
    SignaturePadTest() : window_(GetParam().Window) {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite
                                       AppLabel { x: 16; y: 16; text: "The page underneath" } })");
        if (IsPhone()) {
            // The slot is emptied first, then ScopedService fills it with a configuration that
            // carries the phone's form factor and display. This comes before the module and the
            // provider are set up, so both find the phone's values.
            Service::DeviceConfiguration.Reset();
            phone_.emplace(Service::DeviceConfiguration,
                           Make<DeviceConfiguration>(DeviceConfiguration::Options{FormFactor::Phone, PhoneDisplay}));
        }
        SignaturePadDialogModule(SignatureInk{}).AddSubcomponents(repository_);
        // The container lives only for this statement. The repository stays a member, and the
        // provider is kept by its shared pointer.
        provider_ = ComponentContainer(repository_).ResolveInstance<ISignaturePadProvider>();
    }

    bool IsPhone() const { return GetParam().Window.Idiom == FormFactor::Phone; }
    /// Below the desktop's title bar, which the pad keeps; a phone has none.
    static double PageTop() { return Service::DeviceConfiguration->TitleBarHeight(); }

    Task<std::optional<Signature>> OpenAsync(QString name = u"Dana Whitfield"_s, QString legalNotice = {},
                                             bool autoRotate = true) {
        // An earlier pad may still be on its way out after its result has arrived. Without this
        // wait the new request could meet it, and the position check below could be met by the old
        // surface.
        window_.WaitUntilGone("SignaturePad");
        auto signature = provider_->GetSignatureAsync({}, std::move(name), std::move(legalNotice), autoRotate);
        // Strokes wait until the page has risen into place.
        WaitUntil([&] { return window_.BoundsOf("signatureSurface").y() == PageTop(); });
        return signature;
    }

    /// A slanting line across the middle of the surface, with the mouse or, on the phone, a finger.
    void DrawStroke(double dy = 0) {
        const QRectF surface = window_.BoundsOf("signatureSurface");
        // The line runs from 120 left of the centre to 120 right of it and falls by 30. With dy =
        // 0 that is from (-120, 0) to (120, 30), seen from the centre.
        const QPointF start = surface.center() + QPointF(-120, dy);
        if (!IsPhone()) {
            window_.Drag(start, start + QPointF(240, 30), 12);
            return;
        }
        // Each touchEvent call makes a temporary sequence that sends its events when it is
        // destroyed at the end of the statement, so press, moves and release arrive one after
        // another. The device has to outlive them all, hence the local owner.
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QTest::touchEvent(&window_.Window(), screen.get()).press(0, start.toPoint());
        // Twelve steps of 20 by 2.5 add up to 240 by 30, the same line that the mouse draws.
        for (int step = 1; step <= 12; ++step)
            QTest::touchEvent(&window_.Window(), screen.get())
                .move(0, (start + QPointF(20 * step, 2.5 * step)).toPoint());
        QTest::touchEvent(&window_.Window(), screen.get()).release(0, (start + QPointF(240, 30)).toPoint());
        window_.Settle();
    }

    bool IsEnabled(const QString& id) { return window_.Property(id, "isActive").toBool(); }

    static QImage Decode(const QString& dataUrl) {
        // A PNG may decode into various pixel formats. Converting to one with alpha lets the tests
        // read transparency and colour in the same way each time.
        return QImage::fromData(SignatureDataUrl::ToBytes(dataUrl)).convertToFormat(QImage::Format_ARGB32);
    }

    // Members are destroyed in reverse order: the provider and the repository go first, then the
    // phone's configuration, and the window last.
    TestWindow window_;
    std::optional<ScopedService> phone_;
    ComponentRepository repository_;
    std::shared_ptr<ISignaturePadProvider> provider_;
};

TEST_P(SignaturePadTest, DoneAfterAStrokeGivesThePngOfTheStrokesInBlackInkAndClosesThePad) {
    auto signature = OpenAsync();
    EXPECT_EQ(window_.TextOf("signerName"), "Dana Whitfield");
    // An empty pad has nothing to hand over and nothing to wipe, so both buttons start disabled
    // and the first stroke enables them.
    EXPECT_FALSE(IsEnabled("done"));
    EXPECT_FALSE(IsEnabled("clear"));
    // The surface under them gets no stroke from a tap on either.
    for (const char* button : {"done", "clear"})
        EXPECT_EQ(window_.PressTaker(button), window_.Find(button)) << button;
    // While it is disabled, Done is out of the keyboard's reach as well.
    EXPECT_FALSE(window_.TabOrder().contains(u"done"_s));
    EXPECT_FALSE(signature.IsCompleted());
    EXPECT_EQ(window_.Property("signHere", "opacity").toDouble(), 1);

    DrawStroke();
    EXPECT_TRUE(IsEnabled("done"));
    // The prompt gives way to the drawing by turning transparent; the item itself stays, so its
    // opacity is what tells the two states apart.
    EXPECT_EQ(window_.Property("signHere", "opacity").toDouble(), 0);
    window_.SaveInBothThemes("dialogs/signature-pad-signed-" + GetParam().Name);

    window_.Click("done");
    const std::optional<Signature> result = Await(signature);
    // The optional is empty only when no pad was opened for the call, so it is checked before the
    // fields are read.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->WasCancelled);
    ASSERT_TRUE(result->ImageDataUrl.startsWith(u"data:image/png;base64,"));
    const QImage image = Decode(result->ImageDataUrl);
    // 240 by 30 units of stroke, the pen, and 5 units on every side.
    EXPECT_NEAR(image.width(), 240 + 3 + 10, 3);
    // The sums come to 253 by 43 pixels, one for each unit of the surface, with 3 pixels of
    // tolerance either way.
    EXPECT_NEAR(image.height(), 30 + 3 + 10, 3);
    // The corner lies in the margin of 5, where no ink may reach.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    // Counts pixels that are more than half opaque and nearly black. More than 240 of them means
    // over one for each unit of the stroke's width on average, so a faint or broken line would
    // fail.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > 128 && pixel.lightness() < 16)
                ++ink;
    EXPECT_GT(ink, 240);
    window_.WaitUntilGone("SignaturePad");
}

TEST_P(SignaturePadTest, TheCloseButtonCancelsEscapeEndsWithNeitherAndClearEmptiesTheSurface) {
    // Three ways to leave without a signature follow. Each gives a result that is present but has
    // a null image, and the close button is the only one of them that sets WasCancelled.
    auto closed = OpenAsync();
    // A grey disc holds the icon with 4 around it, in the page's margin of 16.
    const QRectF circle =
        window_.Property("backButton", "anchorRect").toRectF().translated(window_.BoundsOf("backButton").topLeft());
    // The button's anchorRect is in its own coordinates, hence the shift by its position in the
    // window above. Four units on each side make the disc 8 wider and higher than the icon.
    EXPECT_EQ(circle.size(), window_.Property("backButton", "size").toSizeF() + QSizeF(8, 8));
    EXPECT_EQ(circle.left(), 16);
    // Compares a point 3 inside the disc's left edge with one 3 to the left of the bounding
    // square's corner. The disc has to be the darker of the two.
    EXPECT_LT(window_.ColorAt(circle.center() - QPointF(circle.width() / 2 - 3, 0)).lightness(),
              window_.ColorAt(circle.topLeft() - QPointF(3, 0)).lightness());
    DrawStroke();
    window_.Click("backButton");
    const auto cancelled = Await(closed);
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->WasCancelled);
    EXPECT_TRUE(cancelled->ImageDataUrl.isNull());
    window_.WaitUntilGone("SignaturePad");

    auto escaped = OpenAsync();
    DrawStroke();
    window_.Click("clear");
    EXPECT_FALSE(IsEnabled("done"));
    EXPECT_EQ(window_.Property("signHere", "opacity").toDouble(), 1);
    // Clear has disabled Done again, so this click must leave the task open for the Escape that
    // follows.
    window_.Click("done");
    EXPECT_FALSE(escaped.IsCompleted());
    window_.PressKey(Qt::Key_Escape);
    const auto neither = Await(escaped);
    ASSERT_TRUE(neither);
    // Callers can tell this ending from the close button by the flag alone, since the image is
    // null in both.
    EXPECT_FALSE(neither->WasCancelled);
    EXPECT_TRUE(neither->ImageDataUrl.isNull());

    // The view-model's own close ends it alike, drawing or not.
    auto closedByModel = OpenAsync();
    DrawStroke();
    // Nobody waits for CloseAsync itself. Its task is detached, and the pad's end is observed
    // through the task of the original request.
    Detach(window_.Find("SignaturePad")->property("viewModel").value<SignaturePadPage*>()->Model()->CloseAsync());
    const auto plain = Await(closedByModel);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->WasCancelled);
    EXPECT_TRUE(plain->ImageDataUrl.isNull());
}

/// Shows each alert as the application does, over the pad, and records it.
class AlertingViews final : public FakeViewServices {
public:
    Task<> ShowAlertAsync(QString title, QString message, QString cancel, std::optional<QString> accept) override {
        // The base records the alert before the popup opens, so a test can read Alerts while the
        // popup is still up. The returned task ends only when the popup has been answered, which
        // holds back whoever awaits the alert.
        co_await FakeViewServices::ShowAlertAsync(title, message, cancel, accept);
        // The popup has the cancel button alone; accept is passed on to the base but gets no
        // button here.
        co_await dialogs_.ShowSelectionAsync(title, message,
                                             {{.Caption = cancel, .Id = u"cancel"_s, .IsCancel = true}});
    }

private:
    PopUpDialogProvider dialogs_;
};

// A caller that keeps the drawing itself, as the report's signature box does, has it before the pad closes: the keys
// come back only once what the drawing changed is in place. A step that fails keeps nothing, and the pad stays with
// its drawing and says why.
TEST_P(SignaturePadTest, DoneClosesThePadOnlyOnceTheCallersStepHasTakenTheDrawingAndAFailedStepKeepsItOpen) {
    const auto views = std::make_shared<AlertingViews>();
    const ScopedService viewServices(Service::ViewServices, views);
    QStringList taken;
    // Holds the end of the step that is running now. Each Done replaces it with a new source, so
    // the test can fail the first attempt and complete the second.
    std::optional<TaskCompletionSource<>> step;
    // OpenAsync takes no step for the drawing, so the request is made directly here, between the
    // same two waits.
    window_.WaitUntilGone("SignaturePad");
    auto signature = provider_->GetSignatureAsync({}, u"Dana Whitfield"_s, {}, true, [&](QString image) {
        taken.append(image);
        step.emplace();
        return step->GetTask();
    });
    WaitUntil([&] { return window_.BoundsOf("signatureSurface").y() == PageTop(); });
    // Having the page at hand lets the test ask the view-model's commands directly, and the local
    // shared pointer keeps the page alive until the test ends.
    const auto page = std::dynamic_pointer_cast<SignaturePadPage>(Service::NavigationHelper->CurrentPage());
    ASSERT_TRUE(page);
    const SignaturePadViewModel& pad = *page->Model();
    DrawStroke();
    window_.Click("done");
    ASSERT_EQ(taken.size(), 1);
    EXPECT_TRUE(taken[0].startsWith(u"data:image/png;base64,"));
    // What the step does cannot be taken back: neither Close nor Escape ends the dialog under it.
    EXPECT_FALSE(pad.CloseCommand()->CanExecute());
    EXPECT_FALSE(pad.ClearCommand()->CanExecute());
    window_.PressKey(Qt::Key_Escape);
    // Gives a wrongly accepted Escape the time to take effect before the pad is looked for.
    window_.Settle();
    EXPECT_TRUE(window_.IsShown("SignaturePad"));

    // The step's failure travels through its task into the pad, which turns it into an alert and
    // goes on waiting.
    step->SetException(std::make_exception_ptr(IOException(u"The disk is full."_s)));
    WaitUntil([&] { return window_.IsShown("popUpDialog.popup"); });
    // Being shown is not yet being open: the popup has to exist before its progress can be read,
    // and the progress has to reach 1 before the picture and the tap.
    WaitUntil([&] { return window_.Property("popUpDialog.popup", "progress").toDouble() == 1; });
    // The exception's own text follows the bar, so the user learns the cause along with the
    // advice.
    EXPECT_THAT(views->Alerts, testing::ElementsAre(u"The signature could not be saved. It is still on the pad: try "
                                                    u"Done again, or Close to leave without it.|The disk is full."_s));
    window_.SaveInBothThemes("dialogs/signature-pad-save-failed-" + GetParam().Name);
    window_.Click("cancel");
    window_.WaitUntilGone("popUpDialog.popup");
    EXPECT_TRUE(window_.IsShown("SignaturePad"));
    EXPECT_FALSE(signature.IsCompleted());
    EXPECT_TRUE(IsEnabled("done")) << "the drawing stays";
    EXPECT_EQ(window_.Property("signHere", "opacity").toDouble(), 0);
    // With the step over, leaving is allowed again even though nothing was stored.
    EXPECT_TRUE(pad.CloseCommand()->CanExecute());

    window_.Click("done");
    ASSERT_EQ(taken.size(), 2);
    // The same data URL a second time proves that the failed attempt left the strokes as they
    // were.
    EXPECT_EQ(taken[1], taken[0]);
    window_.Settle();
    EXPECT_TRUE(window_.IsShown("SignaturePad")) << "open until the step has ended";
    step->SetCompleted();
    const auto result = Await(signature);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->WasCancelled);
    // The caller's step and the awaited result carry the same image, so either may be stored.
    EXPECT_EQ(result->ImageDataUrl, taken[1]);
    window_.WaitUntilGone("SignaturePad");
}

TEST_P(SignaturePadTest, OneDialogAtATimeFramedOnLargeDisplaysAndLockedToLandscapeOnSmallOnes) {
    auto first = OpenAsync(QString(), u"By signing I confirm that the work was done."_s);
    // The second call is answered with an empty optional, not with a cancelled signature, and the
    // first pad stays open.
    EXPECT_FALSE(Await(provider_->GetSignatureAsync({}, {}, {}, true)));
    // Without a name the title falls back to a general caption.
    EXPECT_EQ(window_.TextOf("signerName"), "Signature");
    EXPECT_EQ(window_.TextOf("legalNotice"), "By signing I confirm that the work was done.");
    // The display is kept awake while the pad is open, as a person may read the notice for a while
    // before signing.
    EXPECT_TRUE(KeepScreenOn::IsRunning());
    const NavigationHelper& helper = *Service::NavigationHelper.Get();
    EXPECT_EQ(helper.CurrentPageSettings().LockToOrientation, IsPhone() ? Orientation::Landscape : Orientation::None);
    // On the phone the card is no visible frame: it has square corners and an alpha of 0. The
    // desktop draws an opaque card with a radius of 4 below its header bar.
    EXPECT_EQ(window_.Property("signatureCard", "radius").toDouble(), IsPhone() ? 0 : 4);
    EXPECT_EQ(window_.Property("signatureCard", "color").value<QColor>().alpha(), IsPhone() ? 0 : 255);
    EXPECT_EQ(window_.IsShown("desktopHeaderBar"), !IsPhone());
    EXPECT_EQ(PageTop() > 0, !IsPhone());
    window_.SaveInBothThemes("dialogs/signature-pad-empty-" + GetParam().Name);
    window_.PressKey(Qt::Key_Escape);
    Await(first);

    auto unlocked = OpenAsync({}, {}, false);
    // With autoRotate set to false the phone is not locked to landscape either; the desktop has no
    // lock in both cases.
    EXPECT_EQ(helper.CurrentPageSettings().LockToOrientation, Orientation::None);
    window_.PressKey(Qt::Key_Escape);
    Await(unlocked);
}

TEST_P(SignaturePadTest, ACallThatFailsLeavesNoDialogOpenAndTheNextOneOpens) {
    // The local pointer keeps the configuration alive while its slot is empty.
    const std::shared_ptr<IDeviceConfiguration> device = Service::DeviceConfiguration.Get();
    Service::DeviceConfiguration.Reset();
    // The failure is held in the returned task and comes out only at Await, so the configuration
    // can be put back before anything else in the window asks for it.
    auto failed = provider_->GetSignatureAsync({}, {}, {}, true);
    Service::DeviceConfiguration.Set(device);
    EXPECT_THROWS(Await(failed), std::exception, "Service.DeviceConfiguration is not set!");
    EXPECT_FALSE(window_.IsShown("SignaturePad"));

    // If the failed call still counted as an open dialog, this one would be answered with nothing
    // and the wait for its surface would not end well.
    auto next = OpenAsync();
    window_.PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Await(next));
}

TEST_P(SignaturePadTest, ThePromptAndClearTakeASecondLineRatherThanBeingCutOrCoveringClose) {
    // The widest languages at the largest text size of the desktop.
    window_.Device().SetFontScalingFactor(1.5);
    for (const char* culture : {"de-DE", "ja-JP", "nl-NL"}) {
        // The culture is set before the pad opens and ends with the round, after the pad's result
        // has been awaited, so each language meets a newly built page.
        const ScopedCulture language(QString::fromUtf8(culture));
        auto signature = OpenAsync();
        EXPECT_FALSE(window_.Property("signHere", "truncated").toBool()) << culture;
        EXPECT_LE(window_.Property("signHere", "lineCount").toInt(), 2) << culture;
        // The prompt is checked against the card's top because a second line makes it grow upwards
        // or shift; it must not leave the frame.
        EXPECT_GE(window_.BoundsOf("signHere").top(), window_.BoundsOf("signatureCard").top()) << culture;
        // Clear keeps 16 from the close button's disc and shows its whole caption.
        const QRectF close = window_.BoundsOf("backButton");
        // The disc ends one padding before the button's right edge. For a button ending at 70 with
        // a padding of 10 it ends at 60, so Clear may start at 76 or further right.
        const double padding = window_.Property("backButton", "padding").toDouble();
        EXPECT_GE(window_.BoundsOf("clear").left(), close.right() - padding + 16) << culture;
        EXPECT_FALSE(window_.Property("clear.caption", "truncated").toBool()) << culture;
        window_.PressKey(Qt::Key_Escape);
        Await(signature);
    }
}

TEST_P(SignaturePadTest, TheDialogUsesTheDrawingAndOffersClearAndDoneWithTheStyleOfTheTheme) {
    auto signature = OpenAsync();
    const auto page = std::dynamic_pointer_cast<SignaturePadPage>(Service::NavigationHelper->CurrentPage());
    ASSERT_TRUE(page);
    const SignaturePadViewModel& pad = *page->Model();
    // The dialog hands the drawing back to its caller, which is the use mode; the two modes must
    // not both be on.
    EXPECT_TRUE(pad.UseMode());
    EXPECT_FALSE(pad.SendMode());
    // Clear comes first and Done second. The same two command objects are asked before and after
    // the stroke, so they have to follow the drawing without being fetched again.
    const auto bar = pad.TitleBarCommands();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->Icon(), "rubber");
    EXPECT_EQ(bar[1]->Icon(), "done");
    EXPECT_FALSE(bar[0]->CanExecute());
    DrawStroke();
    EXPECT_TRUE(bar[0]->CanExecute());
    EXPECT_TRUE(bar[1]->CanExecute());

    // The style is read while the pad is open and again after the switch, so it has to follow the
    // current theme and not the one it was opened with.
    const QString light = pad.Css();
    window_.Device().SetTheme(Theme::Dark);
    EXPECT_FALSE(light.isEmpty());
    EXPECT_NE(pad.Css(), light);

    // Runs Done through its command instead of a tap, which has to end the pad in the same way.
    bar[1]->Command()->Execute({});
    const auto result = Await(signature);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ImageDataUrl.startsWith(u"data:image/png;base64,"));
}

TEST_P(SignaturePadTest, StrokesShowInTheThemesColourWhileThePngKeepsBlackInk) {
    // The theme is set before the pad opens, so the surface is dark from its first frame.
    window_.Device().SetTheme(Theme::Dark);
    auto signature = OpenAsync();
    DrawStroke();
    const QRectF surface = window_.BoundsOf("signatureSurface");
    const QPointF start = surface.center() + QPointF(-120, 0);
    // Somewhere near the start of the stroke the pad is light.
    float lightest = 0;
    // Samples 6 by 7 points around the start and keeps the lightest, since a single point might
    // fall on the antialiased edge or just beside the thin line.
    for (int dx = 0; dx < 6; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            lightest = std::max(lightest, window_.ColorAt(start + QPointF(dx, dy)).lightnessF());
    EXPECT_GT(lightest, 0.6);
    window_.Click("done");
    const QImage image = Decode(Await(signature)->ImageDataUrl);
    // Takes the minimum of 1 minus the lightness over the fully opaque pixels, so it ends as the
    // darkness of the least dark one. Above 0.9 means that no opaque pixel has a lightness of 0.1
    // or more. Partly transparent edge pixels are left out.
    float darkestInk = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() == 255)
                darkestInk = std::min(darkestInk, 1 - image.pixelColor(x, y).lightnessF());
    EXPECT_GT(darkestInk, 0.9);
}

TEST(TightSignaturePadTest, DrawsWithTheBroaderPenAndCutsThePngTightToTheStrokes) {
    TestWindow window;
    window.ShowQml("Item {}");
    ComponentRepository repository;
    TightSignaturePadDialogModule().AddSubcomponents(repository);
    const auto provider = ComponentContainer(repository).ResolveInstance<ISignaturePadProvider>();
    auto signature = provider->GetSignatureAsync({}, {}, {}, true);
    // The surface is asked for its bounds only once it is shown; the && keeps that order.
    WaitUntil([&] {
        return window.IsShown("signatureSurface") &&
               window.BoundsOf("signatureSurface").y() == Service::DeviceConfiguration->TitleBarHeight();
    });
    // The pen is 5 here, against the 3 that the other pad's image size is reckoned with.
    EXPECT_EQ(window.Property("signatureSurface", "strokeWidth").toDouble(), 5);
    const QPointF start = window.BoundsOf("signatureSurface").center() - QPointF(100, 0);
    window.Drag(start, start + QPointF(200, 0), 10);
    window.Click("done");
    const QImage image = QImage::fromData(SignatureDataUrl::ToBytes(Await(signature)->ImageDataUrl))
                             .convertToFormat(QImage::Format_ARGB32);

    // A level line of a 5-unit pen with round caps: 205 by 5, give or take the antialiased edge.
    EXPECT_NEAR(image.width(), 205, 2);
    // The height has a hard lower bound of 5, the pen itself, and at most one more row of soft
    // edge on either side.
    EXPECT_GE(image.height(), 5);
    EXPECT_LE(image.height(), 7);
    // Counts pixels with any ink at all, however faint, because the crop keeps these too.
    const auto inkInRow = [&](int y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).alpha() > 0;
        return ink;
    };
    const auto inkInColumn = [&](int x) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            ink += image.pixelColor(x, y).alpha() > 0;
        return ink;
    };
    // Ink in the outermost rows and columns proves a margin of zero: with even one empty line
    // around the strokes, one of these four counts would be 0.
    EXPECT_GT(inkInRow(0), 0);
    EXPECT_GT(inkInRow(image.height() - 1), 0);
    EXPECT_GT(inkInColumn(0), 0);
    EXPECT_GT(inkInColumn(image.width() - 1), 0);
}

// Each form's name goes into the test's name and, through GetParam().Name, into the names of the
// saved pictures, so the two forms do not overwrite each other's.
INSTANTIATE_TEST_SUITE_P(Forms, SignaturePadTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
