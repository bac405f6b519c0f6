/*
 * Tests how long a message stays on a bar, what ends it early, and how the bar looks in a window.
 * A message's task completes when its time runs out, when a newer message or bar replaces it, when
 * it is hidden or when its model is destroyed. ManualTimers moves the message time by hand, while
 * waits for the animation go through WaitUntil. Fixture tests with a window call ShowPage, then
 * Prepare, then show a message on the bar it returns.
 */
#include "framework/errors/Exception.h"
#include "support/core/ManualTimers.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

namespace Korvid {
namespace {

using namespace std::chrono_literals;

class SnackbarTest : public ControlsTest {
protected:
    /// A page with room for a snackbar at its bottom.
    void ShowPage() {
        Show(R"(Item {
            id: root
            property SnackbarContainer container
            Rectangle { anchors.fill: parent; color: Theme.General_IntensityWhiteX1 }
            SnackbarView {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                viewModel: root.container.Current
            }
        })",
             {{"container", Kept(container)}});
    }

    // Each call puts a new bar with its own model into the container, whose Current the page's
    // view is bound to. A second call thus replaces the whole bar, whereas a second
    // ShowMessageAsync on the returned bar replaces only its message.
    std::shared_ptr<SnackbarViewModel> Prepare() {
        auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
        container->PrepareSnackbar(snackbar);
        return snackbar;
    }

    /// When the animation has ended.
    void WaitUntilShown() {
        WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
    }
    void WaitUntilHidden() {
        WaitUntil([&] { return !window.IsShown("Snackbar"); });
    }

    ManualTimers timers;
    std::shared_ptr<SnackbarContainer> container = Make<SnackbarContainer>();
};

TEST_F(SnackbarTest, StaysOneMillisecondPerCharacterWithinFourAndTenSeconds) {
    const auto action = Make<TextButtonModel>("Undo", [] { return Task<>(); });
    // The expected time is the text's length in milliseconds, held between 4000 and 10000: 12
    // characters give 4000, 4500 give 4500 and 20000 give 10000. Empty text still gets the
    // minimum, with or without a button.
    const struct {
        QString Text;
        bool WithAction;
        std::chrono::milliseconds Expected;
    } cases[] = {
        {"Saved order.", false, 4000ms},
        {QString(4500, u'x'), false, 4500ms},
        {QString(20000, u'x'), true, 10000ms},
        {QString(), false, 4000ms},
        {QString(), true, 4000ms},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Text.size());
        const auto model = Make<SnackbarModel>();
        // The second argument picks the overload: a button model for a message with a button, a
        // bool for one without, where true asks for the small size.
        const Task<> shown =
            each.WithAction ? model->ShowMessageAsync(each.Text, action) : model->ShowMessageAsync(each.Text, false);
        EXPECT_EQ(model->TimeVisible(), each.Expected);
        timers.Advance(each.Expected - 1ms);
        EXPECT_TRUE(model->IsVisible());
        timers.Advance(1ms);
        EXPECT_FALSE(model->IsVisible());
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
    }
}

TEST_F(SnackbarTest, ANewerMessageOnTheSameBarEndsTheFirstAndRestartsTheTime) {
    const auto model = Make<SnackbarModel>();
    const Task<> first = model->ShowMessageAsync("Order saved.", false);
    timers.Advance(1s);
    const Task<> second = model->ShowMessageAsync("Order sent.", true);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(model->Text(), "Order sent.");
    EXPECT_TRUE(model->SmallSize());

    // The first message began 1 s earlier, so its own 4 s would run out within this step. A bar
    // still visible after 3999 ms shows that the newer message counts from its own start.
    timers.Advance(3999ms);
    EXPECT_TRUE(model->IsVisible());
    EXPECT_FALSE(second.IsCompleted());
    timers.Advance(1ms);
    EXPECT_FALSE(model->IsVisible());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(timers.PendingDelays().empty());

    model->SetAutoHide(false);
    const Task<> lasting = model->ShowMessageAsync("Offline.", false);
    timers.Advance(60s);
    EXPECT_FALSE(lasting.IsCompleted());
    model->HideMessage();
    EXPECT_TRUE(lasting.IsCompletedSuccessfully());
    // A bare nullptr does not convert implicitly to bool, so this call takes the button overload,
    // which rejects a missing button.
    EXPECT_THROW(Detach(model->ShowMessageAsync("No button.", nullptr)), ArgumentException);
}

TEST_F(SnackbarTest, ABarThatIsDroppedWhileItShowsEndsItsMessage) {
    // As when its page closes before the message has timed out.
    auto model = Make<SnackbarModel>();
    // Watches the model without owning it. It expires at the reset only if the waiting message
    // holds no strong reference to its model.
    const std::weak_ptr<SnackbarModel> dropped = model;
    const Task<> shown = model->ShowMessageAsync("Order saved.", false);
    model.reset();
    ASSERT_TRUE(dropped.expired());
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(timers.PendingDelays().empty());
    timers.Advance(4s);
}

TEST_F(SnackbarTest, ASecondSnackbarReplacesTheFirst) {
    ShowPage();
    const Task<> first = Prepare()->ShowMessageAsync("Order saved.", false);
    WaitUntilShown();
    EXPECT_EQ(window.TextOf("singleMessage.text"), "Order saved.");
    const QRectF bar = window.BoundsOf("Snackbar");
    EXPECT_EQ(bar.left(), 8);
    EXPECT_EQ(bar.right(), 792);
    EXPECT_EQ(bar.bottom(), 588);

    const Task<> second = Prepare()->ShowMessageAsync("Order sent to the hub.", true);
    // No time has been advanced yet, so it is the replacement that ended the first message, not
    // the clock.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    WaitUntil([&] { return window.TextsIn() == QStringList{"Order sent to the hub."}; });
    EXPECT_EQ(window.Property("singleMessage.text", "horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    WaitUntilShown();
    SaveInBothThemes("snackbar-small");
    // The bar turns light in a dark theme, and its text dark.
    EXPECT_EQ(window.Property("Snackbar", "color"), Color(ApplicationStyle::Neutral_Intensity900));
    EXPECT_EQ(window.Property("singleMessage.text", "color"), Color(ApplicationStyle::General_IntensityWhiteX1));
    // Comparing with the style alone would pass in either theme. The lightness, on a scale of 0 to
    // 255, shows that the dark one is still on after the screenshots.
    EXPECT_LT(window.Property("singleMessage.text", "color").value<QColor>().lightness(), 128);

    timers.Advance(4s);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    WaitUntilHidden();
}

TEST_F(SnackbarTest, ItsButtonHidesTheBarOnceTheActionHasRun) {
    ShowPage();
    const auto snackbar = Prepare();
    bool fails = true;
    int runs = 0;
    // Both variables are captured by reference, and fails is read after the delay. The test must
    // therefore leave it unchanged until the 500 ms have passed.
    const auto undo = Make<TextButtonModel>("UNDO", [&]() -> Task<> {
        ++runs;
        co_await Delay(500ms);
        if (fails)
            throw InvalidOperationException("Nothing to undo.");
    });
    const Task<> failing = snackbar->ShowMessageAsync("The visit was deleted, with its notes and its photos.", undo);
    EXPECT_EQ(window.Property("pairMessage.text", "horizontalAlignment").toInt(), int(Qt::AlignLeft));
    WaitUntilShown();
    SaveInBothThemes("snackbar-pair");
    window.Click("pairMessage.action");
    timers.Advance(500ms);
    EXPECT_EQ(runs, 1);
    // The action has thrown by now, and a failed action must leave the bar and its task as they
    // were. The message's own 4 s have not run out either.
    EXPECT_TRUE(snackbar->IsVisible());
    EXPECT_FALSE(failing.IsCompleted());

    fails = false;
    const Task<> succeeding = snackbar->ShowMessageAsync("The visit was deleted.", undo);
    EXPECT_TRUE(failing.IsCompletedSuccessfully());
    window.Click("pairMessage.action");
    // This time the bar must go at 500 ms, when the action ends, well before the message's 4 s.
    // The unused rest of that time must not stay behind as a pending delay.
    timers.Advance(499ms);
    EXPECT_TRUE(snackbar->IsVisible());
    timers.Advance(1ms);
    EXPECT_FALSE(snackbar->IsVisible());
    EXPECT_TRUE(succeeding.IsCompletedSuccessfully());
    EXPECT_TRUE(timers.PendingDelays().empty());
    WaitUntilHidden();

    Detach(snackbar->ShowMessageAsync("Synchronized.", false));
    WaitUntilShown();
    EXPECT_EQ(window.TextsIn(), QStringList{"Synchronized."});
    EXPECT_EQ(window.Property("singleMessage.text", "horizontalAlignment").toInt(), int(Qt::AlignLeft));
}

TEST_F(SnackbarTest, AMessageThatReplacesAPairMessageOutlivesThatButtonsAction) {
    // The button was pressed just before the newer message came: its action ending must not hide that one unseen.
    const auto undo = Make<TextButtonModel>("UNDO", []() -> Task<> { co_await Delay(500ms); });
    const auto retry = Make<TextButtonModel>("RETRY", [] { return Task<>(); });
    // A newer message with a button has an action of its own, which must not be mistaken for the
    // one still running.
    for (const bool withButton : {false, true}) {
        SCOPED_TRACE(withButton);
        const auto model = Make<SnackbarModel>();
        Detach(model->ShowMessageAsync("The visit was deleted.", undo));
        Detach(undo->Command()());
        const Task<> newer = withButton ? model->ShowMessageAsync("Sending failed.", retry)
                                        : model->ShowMessageAsync("Order sent.", false);
        timers.Advance(500ms);
        EXPECT_TRUE(model->IsVisible());
        EXPECT_FALSE(newer.IsCompleted());
        // Together with the 500 ms before, this makes up the newer message's full 4000 ms, so the
        // old action did not shorten it.
        timers.Advance(3500ms);
        EXPECT_FALSE(model->IsVisible());
        EXPECT_TRUE(newer.IsCompletedSuccessfully());
    }
}

TEST(SnackbarOnAPhone, WrapsALongMessageBesideItsButton) {
    ManualTimers timers;
    // The page gets a raw pointer to the container, so it is declared before the window in order
    // to outlive it.
    const auto container = Make<SnackbarContainer>();
    TestWindow window({.Size = {390, 800}, .Idiom = FormFactor::Phone});
    window.ShowQml(R"(import Tambrel.Controls
    Item {
        id: root
        property SnackbarContainer container
        SnackbarView {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            viewModel: root.container.Current
        }
    })",
                   {{"container", QVariant::fromValue(container.get())}});
    const auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
    container->PrepareSnackbar(snackbar);
    Detach(snackbar->ShowMessageAsync("The photo could not be attached, because the device has too little free space "
                                      "left.",
                                      Make<TextButtonModel>("DETAILS", [] { return Task<>(); })));
    WaitUntil([&] { return window.Property("Snackbar", "scale") == 1; });
    const QRectF text = window.BoundsOf("pairMessage.text");
    const QRectF button = window.BoundsOf("pairMessage.action");
    EXPECT_LE(text.right(), button.left());
    // The button ends 8 short of the window's width of 390, and the bar below ends 12 short of its
    // height of 800. A text higher than twice its pixel size has wrapped.
    EXPECT_EQ(button.right(), 382);
    EXPECT_GT(text.height(), 2 * window.Property("pairMessage.text", "font.pixelSize").toDouble());
    EXPECT_EQ(window.BoundsOf("Snackbar").bottom(), 788);
    window.SaveScreenshot("controls/snackbar-phone-light");
    window.Device().SetTheme(Theme::Dark);
    window.SaveScreenshot("controls/snackbar-phone-dark");
}

} // namespace
} // namespace Korvid
