/*
 * Runs the card dialog against simulated readers that answer from card images, in a desktop and a
 * phone window. OpenAsync starts a read through the provider and waits for the dialog to be in
 * place; a test then inserts or removes cards by reader index, waits for the status label and
 * awaits the task, which gives the card or nothing. Time moves only when a test advances the
 * timers, which holds back the automatic close. Holding the readers' answers lets a test place an
 * event in the middle of a read.
 */
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/core/TestPaths.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "support/smartcard/ImageCardReaders.h"
#include "support/time/ManualClock.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/dialogs/bankcard/BankCardReaderPage.h"
#include "ui/dialogs/bankcard/BankCardReaderProvider.h"
#include "ui/services/views/ViewServices.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QFile>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using Testing::CardImage;
using Testing::ImageCardReaders;

QString CardText(const QString& name) {
    QFile file(SourcePath(u"tests/support/smartcard/cards/"_s + name));
    // A file that does not open fails the test without ending it, since gtest's ASSERT macros
    // cannot stand in a function that returns a value. The caller then gets an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

CardImage Card(const QString& name) {
    return CardImage::Parse(CardText(name));
}

/// The German card with a card institution that no bank carries, so that its number ends up in an error.
CardImage CardOfUnknownBank() {
    // QString::replace changes every occurrence, and the new bytes are as many as the old, so the
    // lengths in the card's data still fit. Followed by the account's bytes, the number becomes
    // 672999991234567890.
    return CardImage::Parse(CardText(u"girocard.card"_s).replace(u"67 22 01 00 12"_s, u"67 29 99 99 12"_s));
}

/// The German card of another account at the same bank.
CardImage CardOfAnotherAccount() {
    // The other account shows in the IBAN, so a result taken from the wrong card cannot pass for
    // the right one.
    return CardImage::Parse(CardText(u"girocard.card"_s).replace(u"12 34 56 78 90"_s, u"98 76 54 32 10"_s));
}

// The provider is resolved from a repository that holds readers_, views_ and clock_, so the dialog
// works with the very objects that the tests steer and inspect.
class BankCardReaderTest : public testing::TestWithParam<WindowForm> {
protected:
    BankCardReaderTest() {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite
                                       AppLabel { objectName: "underneath"; x: 16; y: 16; text: "The order" } })");
        views_->SetUiInitialized(true);
        repository_.AddComponent<BankCardReaderProvider, ICustomizationInterfaceProvider>();
        repository_.AddComponent<BankCardReaderPage>();
        repository_.AddComponent<BankCardReaderViewModel>();
        repository_.AddComponent<EcCardReader>();
        repository_.AddInstance<IMultiCardReaderInterface>(readers_);
        repository_.AddInstance<IViewServices>(views_);
        repository_.AddInstance<IDateTimeService>(clock_);
        provider_ = ComponentContainer(repository_).ResolveInstance<BankCardReaderProvider>();
    }

    // Returns the pending task only once the dialog is in place. An earlier dialog must be gone
    // first, since its close button would meet the condition too. A y of 0 means that the dialog
    // has finished rising, so a click lands where the bounds say.
    Task<std::optional<CardInfo>> OpenAsync() {
        window_.WaitUntilGone("BankCardReader");
        auto result = provider_->ReadCardInfoAsync();
        WaitUntil([&] { return window_.IsShown("closeButton") && window_.BoundsOf("BankCardReader").y() == 0; });
        return result;
    }

    // Status first, instruction second, the order that Ready, Failed and Succeeded use, so one
    // comparison covers both labels.
    QStringList Texts() { return {window_.TextOf("statusLabel"), window_.TextOf("instructionLabel")}; }

    /// What the reader with that target id was sent.
    int SentTo(uint8_t target) const {
        return int(std::ranges::count_if(readers_->Sent(), [&](const auto& sent) { return sent.first == target; }));
    }

    // Members are destroyed in reverse order, so the provider and the repository go before the
    // readers, the timers and the window.
    TestWindow window_{GetParam().Window};
    ManualTimers timers_;
    std::shared_ptr<ImageCardReaders> readers_ = std::make_shared<ImageCardReaders>();
    std::shared_ptr<ViewServices> views_ =
        std::make_shared<ViewServices>(nullptr, nullptr, nullptr, ViewServices::Options());
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(u"2026-05-01T10:00:00Z", "Europe/Berlin");
    ComponentRepository repository_;
    std::shared_ptr<BankCardReaderProvider> provider_;
};

const QStringList Ready{u"Use card reader"_s,
                        u"Please insert the customer’s card into the card reader or hold it near the NFC area."_s};
const QStringList Failed{u"Card reading failed"_s,
                         u"Card not readable. Please remove it, check the orientation and try again."_s};
const QStringList Succeeded{u"Success"_s, u"Card information read."_s};

TEST_P(BankCardReaderTest, ACardInTheSecondReaderIsReadAndTheDialogClosesTwoSecondsLater) {
    auto result = OpenAsync();
    EXPECT_EQ(Texts(), Ready);
    EXPECT_EQ(window_.Property("cardIcon", "source").toString(), u"Korvid.svg.icons.Card_Large.svg");
    window_.SaveInBothThemes("dialogs/bank-card-ready-" + GetParam().Name);

    readers_->Insert(1, Card(u"girocard.card"_s));
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
    EXPECT_EQ(Texts(), Succeeded);
    EXPECT_EQ(window_.Property("cardIcon", "source").toString(), u"Korvid.svg.icons.Card_Check_Large.svg");
    // Only the reader that holds the card is sent commands.
    EXPECT_EQ(SentTo(0), 0);
    EXPECT_GT(SentTo(1), 0);
    window_.SaveInBothThemes("dialogs/bank-card-success-" + GetParam().Name);

    // A second card while the first one's result shows is not read.
    const size_t sent = readers_->Sent().size();
    readers_->Insert(0, Card(u"girocard.card"_s));
    // Gives a wrongly started read the chance to send something before the counts are compared.
    window_.Settle();
    EXPECT_EQ(readers_->Sent().size(), sent);

    // One millisecond short of two seconds the task is still pending; the next millisecond
    // completes it.
    timers_.Advance(1999ms);
    EXPECT_FALSE(result.IsCompleted());
    timers_.Advance(1ms);
    const std::optional<CardInfo> info = Await(result);
    ASSERT_TRUE(info);
    // A German IBAN ends in the bank code and the account number, here 10000000 and the card's
    // digits 1234567890.
    EXPECT_EQ(info->iban, u"DE23100000001234567890");
    EXPECT_EQ(info->expirationDate, DateTime::Parse(u"2027-12-31T00:00:00+01:00"));
    EXPECT_EQ(info->ToValue(), Value(ValueMap{{"iban", u"DE23100000001234567890"_s},
                                              {"expirationDate", DateTime::Parse(u"2027-12-31T00:00:00+01:00")}}));
    window_.WaitUntilGone("BankCardReader");
    EXPECT_EQ(readers_->Stops, 1);
}

TEST_P(BankCardReaderTest, AScriptGetsTheIbanAndTheExpiryAsAMomentOrNull) {
    TestEngine js;
    js.Register(provider_);
    // The script stays loaded, so read() can be called again later. Each finished read adds an
    // entry, also for null, and the array's length therefore tells when a promise has been
    // resolved.
    js.Load(u"var payment = require('payment/v1'); var cards = [];"
            u"function read() { payment.readCardInfoAsync().then(card => cards.push(card)); }"
            u"read();"_s);
    WaitUntil([&] { return window_.IsShown("closeButton"); });
    readers_->Insert(1, Card(u"girocard.card"_s));
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
    window_.Click("closeButton");
    WaitUntil([&] { return js.Eval(u"cards.length"_s) == Value(1); });
    EXPECT_EQ(js.Eval(u"Object.keys(cards[0]).join()"_s), Value(u"iban,expirationDate"_s));
    EXPECT_EQ(js.Eval(u"cards[0].iban"_s), Value(u"DE23100000001234567890"_s));
    // Midnight in Berlin in winter is one hour ahead of UTC, so December 31 at 00:00 there is
    // December 30 at 23:00 in UTC.
    EXPECT_EQ(js.Eval(u"moment.isMoment(cards[0].expirationDate) && cards[0].expirationDate.toISOString()"_s),
              Value(u"2027-12-30T23:00:00.000Z"_s));

    // The card still in its reader is read at once; the header's close returns nothing all the same.
    window_.WaitUntilGone("BankCardReader");
    js.Load(u"read();"_s);
    WaitUntil([&] { return window_.IsShown("closeButton") && window_.TextOf("statusLabel") == u"Success"; });
    window_.Click("backButton");
    WaitUntil([&] { return js.Eval(u"cards.length"_s) == Value(2); });
    EXPECT_EQ(js.Eval(u"cards[1]"_s), Value::Null());
}

TEST_P(BankCardReaderTest, AfterAReadTheCloseButtonKeepsTheCardAndTheHeaderOrBackKeyReturnNothing) {
    struct Case {
        const char* Closer;
        bool KeepsCard;
    };
    for (const Case& test : {Case{"closeButton", true}, Case{"backButton", false}, Case{"escape", false}}) {
        SCOPED_TRACE(test.Closer);
        auto result = OpenAsync();
        readers_->Insert(1, Card(u"girocard.card"_s));
        WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
        // The string_view makes this compare the characters; two const char pointers would be
        // compared by address. Escape is a key, whereas the other two closers are items to click.
        if (test.Closer == std::string_view("escape"))
            window_.PressKey(Qt::Key_Escape);
        else
            window_.Click(test.Closer);
        const std::optional<CardInfo> info = Await(result);
        EXPECT_EQ(info.has_value(), test.KeepsCard);
        window_.WaitUntilGone("BankCardReader");
        // The automatic close that comes later finds the dialog closed and leaves the page underneath alone.
        timers_.Advance(2000ms);
        EXPECT_TRUE(window_.IsShown("underneath"));
        // Otherwise the next round's dialog would find this card still in its reader and read it
        // before the loop inserts its own.
        readers_->Remove(1);
    }
}

TEST_P(BankCardReaderTest, AFailedReadShowsTheErrorUntilTheCardIsRemovedAndLogsNoFullCardNumber) {
    LogCapture log;
    auto result = OpenAsync();
    readers_->Insert(0, Card(u"austrian.card"_s));
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Card reading failed"; });
    EXPECT_EQ(Texts(), Failed);
    EXPECT_EQ(window_.Property("cardIcon", "source").toString(), u"Korvid.svg.icons.Card_Forbidden_Large.svg");
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Card issuer country code 0040 is not expected"_s)) << log.Text();
    window_.SaveInBothThemes("dialogs/bank-card-failed-" + GetParam().Name);

    readers_->Remove(0);
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Use card reader"; });
    EXPECT_EQ(Texts(), Ready);

    // Another try, with a card whose bank is unknown: its number shows in the log only in part.
    readers_->Insert(0, CardOfUnknownBank());
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Card reading failed"; });
    // Of the 18 digits the first six and the last four stay, with eight asterisks between them.
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"672999********7890"_s)) << log.Text();
    EXPECT_FALSE(log.Contains(u"672999991234567890"_s));
    // A removal while nothing failed changes nothing.
    readers_->Remove(0);
    // The removal before this one cleared the error; this one meets a reader that is already
    // empty.
    readers_->Remove(0);
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Use card reader"; });

    window_.Click("closeButton");
    // The close button returns a card only after a successful read, and both reads here failed.
    EXPECT_EQ(Await(result), std::nullopt);
}

TEST_P(BankCardReaderTest, ACardThatComesAgainDuringItsReadWaitsInsteadOfMixingItsCommandsIn) {
    auto result = OpenAsync();
    // With its answers held the first read cannot finish, so the second insertion is sure to fall
    // in the middle of it.
    readers_->HoldAnswers();
    readers_->Insert(1, Card(u"girocard.card"_s));
    readers_->Insert(1, Card(u"girocard.card"_s));
    window_.Settle();
    readers_->ReleaseAnswers();
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
    window_.Settle();
    // One reading's commands, in their order: the read that waited found the card read.
    const auto sent = readers_->Sent();
    // One full reading takes 15 commands, and a second would add its own. The test stops here on
    // another count, because the lines below index into the list.
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent[0].second, Testing::Hex(u"00 A4 04 00 0E 32 50 41 59 2E 53 59 53 2E 44 44 46 30 31 00"));
    // Two readings mixed together would show the opening command here again.
    EXPECT_EQ(sent[1].second, Testing::Hex(u"00 A4 04 00 09 A0 00 00 00 59 45 43 01 00 00"));
    window_.Click("closeButton");
    EXPECT_TRUE(Await(result));
}

TEST_P(BankCardReaderTest, CardsInTwoReadersAreReadSideBySideAndAFailureAfterASuccessLeavesIt) {
    auto result = OpenAsync();
    readers_->HoldAnswers();
    readers_->Insert(1, Card(u"girocard.card"_s));
    readers_->Insert(0, Card(u"austrian.card"_s));
    window_.Settle();
    readers_->ReleaseAnswers();
    // The card that fails also takes 15 commands, so these counts mean that both reads have sent
    // their last one. The Settle after it lets both outcomes reach the dialog.
    WaitUntil([&] { return SentTo(0) == 15 && SentTo(1) == 15; });
    window_.Settle();
    EXPECT_EQ(Texts(), Succeeded);
    // The failure in the other reader does not cancel the automatic close that the success
    // started.
    timers_.Advance(2000ms);
    const std::optional<CardInfo> info = Await(result);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->iban, u"DE23100000001234567890");
}

TEST_P(BankCardReaderTest, AReadThatEndsAfterItsCardLeftOrAfterAnotherCardWasReadChangesNothing) {
    auto result = OpenAsync();
    // The card leaves during its read: the read fails, but the reader is empty and waits for a card.
    readers_->HoldAnswers(0);
    readers_->Insert(0, Card(u"girocard.card"_s));
    window_.Settle();
    readers_->Remove(0);
    // The removal must have reached the dialog before the answers are released, or the read could
    // end with the card still counted as present.
    window_.Settle();
    readers_->ReleaseAnswers();
    window_.Settle();
    EXPECT_EQ(Texts(), Ready);

    // A read that began first and ends after the card in the other reader was read leaves the card shown.
    readers_->HoldAnswers(0);
    readers_->Insert(0, CardOfAnotherAccount());
    window_.Settle();
    // Only reader 0 is held, so this card is read through while the earlier read is still waiting.
    readers_->Insert(1, Card(u"girocard.card"_s));
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
    readers_->ReleaseAnswers();
    WaitUntil([&] { return SentTo(0) == 15; });
    window_.Settle();
    EXPECT_EQ(Texts(), Succeeded);
    window_.Click("closeButton");
    const std::optional<CardInfo> info = Await(result);
    ASSERT_TRUE(info);
    // The account is that of the card in reader 1; the late read of the other account would have
    // given an IBAN ending in 9876543210.
    EXPECT_EQ(info->iban, u"DE23100000001234567890");
}

TEST_P(BankCardReaderTest, ReadersThatAreNoLongerWatchedShowTheErrorUntilTheyAreBack) {
    auto result = OpenAsync();
    // The event is raised on another thread, so the dialog has to bring it over to the UI thread
    // itself. The join waits for the raise alone, which is why the labels are waited for
    // separately. A handler that blocked until the UI thread was free would hang here, as the join
    // occupies that thread.
    const auto watched = [&](bool now) { std::thread([&] { readers_->ReadersWatched.Raise(now); }).join(); };
    watched(false);
    WaitUntil([&] { return Texts() == Failed; });
    watched(true);
    WaitUntil([&] { return Texts() == Ready; });
    readers_->Insert(1, Card(u"girocard.card"_s));
    WaitUntil([&] { return Texts() == Succeeded; });
    // A card read stays, whatever becomes of the readers.
    watched(false);
    window_.Settle();
    EXPECT_EQ(Texts(), Succeeded);
    window_.Click("closeButton");
    EXPECT_TRUE(Await(result));
}

TEST_P(BankCardReaderTest, WithoutUsableReadersTheDialogFailsAtOnceAndClosesWithNothing) {
    // Must be set before the dialog opens, because opening is what starts the readers.
    readers_->FailToStart = true;
    LogCapture log;
    auto result = OpenAsync();
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Card reading failed"; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"The card readers could not be started."_s)) << log.Text();
    window_.Click("backButton");
    EXPECT_EQ(Await(result), std::nullopt);
    // Readers that never started are not stopped either, unlike the single stop after a normal
    // read.
    EXPECT_EQ(readers_->Stops, 0);
}

TEST_P(BankCardReaderTest, OverlappingReadsShowOneDialogAfterTheOther) {
    auto first = OpenAsync();
    // Asked of the provider directly, since OpenAsync would first wait for the first dialog to go,
    // which happens only further down.
    auto second = provider_->ReadCardInfoAsync();
    window_.Settle();
    EXPECT_EQ(window_.FindAll("BankCardReader").size(), 1);
    readers_->Insert(1, Card(u"girocard.card"_s));
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
    // A QPointer turns null when its item is destroyed, which is how the wait below tells the
    // second dialog from the first.
    const QPointer<QQuickItem> firstView = window_.Find("BankCardReader");
    window_.Click("closeButton");
    EXPECT_TRUE(Await(first));

    // The second dialog rises as the first fades, starts afresh and reads the card that is still in its reader.
    WaitUntil(
        [&] { return !firstView && window_.IsShown("closeButton") && window_.BoundsOf("BankCardReader").y() == 0; });
    // Closing the first dialog answers only the first call.
    EXPECT_FALSE(second.IsCompleted());
    WaitUntil([&] { return window_.TextOf("statusLabel") == u"Success"; });
    window_.Click("closeButton");
    EXPECT_TRUE(Await(second));
}

// Each test above runs once per window. The form's name goes into the file names of the saved
// pictures, so two forms must not share one.
INSTANTIATE_TEST_SUITE_P(Forms, BankCardReaderTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
