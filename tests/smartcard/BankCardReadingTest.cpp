#include "platform/bankcard/BankCardReaderExceptions.h"
#include "platform/bankcard/EcCardReader.h"
#include "platform/cardreader/PcscCardReaders.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"
#include "support/smartcard/ImageCardReaders.h"
#include "support/smartcard/PcscTest.h"
#include "support/smartcard/VirtualCard.h"
#include "support/time/ManualClock.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace Korvid {
namespace {

using Testing::CardImage;
using Testing::Hex;
using Testing::VirtualCard;
using Testing::WaitUntilAnswering;

CardImage Card(const QString& name) {
    return CardImage::Load(SourcePath(u"tests/support/smartcard/cards/"_s + name));
}

class BankCardReadingTest : public Testing::PcscTest {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(u"2026-05-01T10:00:00Z", "Europe/Berlin");
    std::shared_ptr<PcscCardReaders> readers = std::make_shared<PcscCardReaders>();
    // This member is built from the two above, so it must be declared after them.
    EcCardReader reader{readers, clock};
};

TEST_F(BankCardReadingTest, ReadsTheIbanAndExpiryOfTheCardInTheSecondReader) {
    // The start value -1 is no reader's number, so a wait for 1 cannot succeed before an event
    // came. The event can arrive on another thread, hence the atomic.
    std::atomic<int> inserted = -1;
    // The subscription comes before the start and must outlive the events, since the listener
    // writes to a local variable.
    const Subscription subscription = reader.CardInserted.Subscribe([&](uint8_t target) { inserted = target; });
    Await(reader.StartAsync());
    VirtualCard card(Card(u"girocard.card"_s), VirtualCard::SecondReader);
    card.Insert();
    // The card must have been noticed before it is read. The second reader has the number 1, as
    // numbering starts at 0.
    WaitUntil([&] { return inserted == 1; });

    const CardInfo info = Await(reader.ReadCardInfoAsync(1, {CardIssuerCountry::Germany}));
    EXPECT_EQ(info.iban, u"DE23100000001234567890");
    // The card expires at midnight in Berlin, which in December is one hour ahead of UTC, although
    // the clock stands in May.
    EXPECT_EQ(info.expirationDate, DateTime::Parse(u"2027-12-31T00:00:00+01:00"));

    // The exact commands in their order. An additional, missing or reordered command fails the
    // test even if the IBAN is still right.
    const std::vector<QByteArray> expected{Hex(u"00 A4 04 00 0E 32 50 41 59 2E 53 59 53 2E 44 44 46 30 31 00"),
                                           Hex(u"00 A4 04 00 09 A0 00 00 00 59 45 43 01 00 00"),
                                           Hex(u"80 CA 9F 36 00"),
                                           Hex(u"80 CA 9F 13 00"),
                                           Hex(u"80 CA 9F 4F 00"),
                                           Hex(u"80 CA 9F 17 00"),
                                           Hex(u"80 A8 00 00 03 83 01 23 00"),
                                           Hex(u"00 B2 01 0C 00"),
                                           Hex(u"00 A4 04 00 07 A0 00 00 00 04 30 60 00"),
                                           Hex(u"80 CA 9F 36 00"),
                                           Hex(u"80 CA 9F 13 00"),
                                           Hex(u"80 CA 9F 4F 00"),
                                           Hex(u"80 CA 9F 17 00"),
                                           Hex(u"80 A8 00 00 02 83 00 00"),
                                           Hex(u"00 B2 01 14 00")};
    EXPECT_EQ(card.Received(), expected);
    Await(reader.StopAsync());
}

// A card service that has just started lists its readers a moment later, as after a restart of the service: a start
// before that takes the reader as the service lists it, rather than judging by that first look that there is none.
TEST_F(BankCardReadingTest, AStartBeforeTheServiceListsItsReadersTakesTheReaderAsItComes) {
    std::atomic<int> inserted = -1;
    // Here -1 means not told yet, so the 0 expected below proves that the start itself reported
    // that no reader is watched.
    std::atomic<int> watched = -1;
    const Subscription insertions = reader.CardInserted.Subscribe([&](uint8_t target) { inserted = target; });
    const Subscription watching = reader.ReadersWatched.Subscribe([&](bool now) { watched = now ? 1 : 0; });
    ASSERT_TRUE(Testing::StopPcscService()) << "The program's own service was not running.";
    Await(reader.StartAsync());
    EXPECT_EQ(watched, 0) << "the dialog would wait for a card that no reader takes";

    // The reader is not started again; the service coming back must be enough for it to take up
    // both readers.
    Testing::EnsurePcscService();
    WaitUntil([&] { return watched == 1; });
    EXPECT_EQ(readers->ReadersInfo().size(), 2u);
    VirtualCard card(Card(u"girocard.card"_s), VirtualCard::SecondReader);
    card.Insert();
    WaitUntil([&] { return inserted == 1; });
    EXPECT_EQ(Await(reader.ReadCardInfoAsync(1, {CardIssuerCountry::Germany})).iban, u"DE23100000001234567890");
    Await(reader.StopAsync());
}

TEST_F(BankCardReadingTest, AnAustrianCardIsRefusedAndAStartAfterAFailureStartsAgain) {
    Await(reader.StartAsync());
    // A second start while running, like the second stop below, must complete without an error.
    Await(reader.StartAsync());
    VirtualCard card(Card(u"austrian.card"_s), VirtualCard::FirstReader);
    card.Insert();
    // No event is subscribed here, so the test waits until the card answers a command through the
    // first reader.
    WaitUntilAnswering(*readers, 0, Hex(u"00 B2 01 0C 00"));
    EXPECT_THROWS(Await(reader.ReadCardInfoAsync(0, {CardIssuerCountry::Germany})),
                  CardIssuerCountryNotExpectedException, "Card issuer country code 0040 is not expected");
    Await(reader.StopAsync());
    Await(reader.StopAsync());
    // The stop must have reached the readers underneath, so sending to them directly fails as
    // well.
    EXPECT_THROW(Await(readers->TransmitAsync(0, Hex(u"00 B2 01 0C 00"))), InvalidOperationException);
}

/// A device whose readers are listed as the test says and never open.
class NoReaders final : public IMultiCardReaderInterface {
public:
    std::vector<CardReaderInfo> ReadersInfo() const override { return listed; }
    Task<> InitAsync() override { return {}; }
    Task<> StartAllCardReaderAsync() override {
        // The failure lies in the returned task, so it shows when the caller awaits it and not at
        // the call.
        return Task<>::FromException(std::make_exception_ptr(IOException(u"No card reader could be opened."_s)));
    }
    Task<> StopAllCardReaderAsync() override {
        ++stops;
        return {};
    }
    Task<QByteArray> TransmitAsync(uint8_t, QByteArray) override { return TaskFromResult(QByteArray()); }

    std::vector<CardReaderInfo> listed;
    int stops = 0;
};

TEST(EcCardReaderTest, AStartWithoutUsableReaderFailsWithItsCauseAndPassesNoEventOn) {
    // Without a reader listed, the readers are started all the same, as one may come; here they fail.
    const std::vector<std::pair<std::vector<CardReaderInfo>, QString>> cases{
        {{}, u"The card readers could not be started: No card reader could be opened."_s},
        {{{u"a"_s, u"a"_s, 0}}, u"The card readers could not be started: No card reader could be opened."_s}};
    for (const auto& [listed, message] : cases) {
        const auto readers = std::make_shared<NoReaders>();
        readers->listed = listed;
        EcCardReader reader(readers, std::make_shared<ManualClock>());
        int inserted = 0;
        const Subscription subscription = reader.CardInserted.Subscribe([&](uint8_t) { ++inserted; });
        EXPECT_THROWS(Await(reader.StartAsync()), NoCardReaderPresentException, message);
        // The failed start must leave no link to the device behind; an event raised now would
        // otherwise reach the subscriber.
        readers->CardPutInField.Raise(0);
        EXPECT_EQ(inserted, 0);
        Await(reader.StopAsync());
        // The readers never started, so the stop succeeds without passing anything on to the
        // device.
        EXPECT_EQ(readers->stops, 0);
    }
}

/// A device with one reader, which starts and stops at once, or fails to stop while `stopFails` says so.
class OneReader final : public IMultiCardReaderInterface {
public:
    std::vector<CardReaderInfo> ReadersInfo() const override { return {{u"a"_s, u"a"_s, 0}}; }
    Task<> InitAsync() override { return {}; }
    Task<> StartAllCardReaderAsync() override {
        ++starts;
        return {};
    }
    Task<> StopAllCardReaderAsync() override {
        ++stops;
        // The attempt is counted before it fails, so the count shows how often the device was
        // asked, whatever came of it.
        if (stopFails)
            return Task<>::FromException(std::make_exception_ptr(IOException(u"The reader did not let go."_s)));
        return {};
    }
    Task<QByteArray> TransmitAsync(uint8_t, QByteArray) override { return TaskFromResult(QByteArray()); }

    std::atomic<int> starts = 0;
    std::atomic<int> stops = 0;
    bool stopFails = false;
};

TEST(EcCardReaderTest, AStopThatFailsSaysSoAndLeavesTheReaderStopped) {
    const auto readers = std::make_shared<OneReader>();
    readers->stopFails = true;
    EcCardReader reader(readers, std::make_shared<ManualClock>());
    int inserted = 0;
    const Subscription subscription = reader.CardInserted.Subscribe([&](uint8_t) { ++inserted; });

    Await(reader.StartAsync());
    EXPECT_THROWS(Await(reader.StopAsync()), IOException, "The reader did not let go.");
    // The stop has failed, yet the reader no longer passes events on.
    readers->CardPutInField.Raise(0);
    EXPECT_EQ(inserted, 0);
    Await(reader.StopAsync());
    // The second stop finds the reader already stopped and does not ask the device again, so the
    // count stays at 1.
    EXPECT_EQ(readers->stops, 1);

    // The next start is a whole one again, with the events passed on once.
    Await(reader.StartAsync());
    EXPECT_EQ(readers->starts, 2);
    readers->CardPutInField.Raise(0);
    // A link left over from the first start would deliver this event twice and give 2.
    EXPECT_EQ(inserted, 1);
}

// The readers' thread forwards a card through the reader's own event; the reader's end, on its own thread, waits for
// that forwarding, which would otherwise go on into the destroyed reader. The listener sees the end begin when a card
// of target 1, put in from inside, is no longer forwarded.
TEST(EcCardReaderTest, ItsEndWaitsForACardEventThatItForwardsOnTheReadersThread) {
    const auto readers = std::make_shared<OneReader>();
    auto reader = std::make_unique<EcCardReader>(readers, std::make_shared<ManualClock>());
    Await(reader->StartAsync());
    std::atomic<bool> forwarding = false;
    std::atomic<bool> ended = false;
    // This one is a plain bool because the listener alone uses it, and it runs on the readers'
    // thread.
    bool probed = false;
    bool endedWhileForwarding = false;
    const Subscription listening = reader->CardInserted.Subscribe([&](uint8_t target) {
        if (target == 1) {
            probed = true;
            return;
        }
        // From here on the main thread may destroy the reader, while this call is still inside its
        // event.
        forwarding = true;
        // The inner event calls this listener again and sets probed as long as the reader
        // forwards. When it stays false, the destruction has begun and the loop ends.
        do {
            probed = false;
            readers->CardPutInField.Raise(1);
        } while (probed);
        // Gives a destructor that does not wait ample time to finish. The number of turns is
        // limited because a correct one waits for this listener, so ended cannot become true
        // before it returns.
        for (int turn = 0; turn < 10000 && !ended; ++turn)
            std::this_thread::yield();
        endedWhileForwarding = ended;
    });

    std::jthread readersThread([&] { readers->CardPutInField.Raise(0); });
    // Without this wait the reader could be gone before the event arrives, and nothing would be
    // tested.
    while (!forwarding)
        std::this_thread::yield();
    reader.reset();
    // Set after the destructor has returned, so a true value seen inside the listener means that
    // it did not wait.
    ended = true;
    // The join must come before the check: it ends the thread that writes the plain bool read
    // below.
    readersThread.join();

    EXPECT_FALSE(endedWhileForwarding);
}

// Half past one in Berlin is still the day before in UTC, and the machine's own date is another day again.
TEST(EcCardReaderTest, AnswersTheCardsRequestForTheTransactionDateWithTheDayOnTheDevicesClock) {
    QFile file(SourcePath(u"tests/support/smartcard/cards/girocard.card"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored card is changed so that it asks for the date and answers to the bytes 26 05 02,
    // for 2 May 2026. QString::replace leaves the text unchanged when nothing matches, so an edit
    // of the card file must keep these lines in step.
    const QString asksForTheDate =
        QString::fromUtf8(file.readAll())
            .replace(
                u"6F 1D 84 09 A0 00 00 00 59 45 43 01 00 A5 10 50 08 67 69 72 6F 63 61 72 64 9F 38 03 9F 35 01"_s,
                u"6F 1E 84 09 A0 00 00 00 59 45 43 01 00 A5 11 50 08 67 69 72 6F 63 61 72 64 9F 38 04 9A 03 9C 01"_s)
            .replace(u"80 A8 00 00 03 83 01 *"_s, u"80 A8 00 00 06 83 04 26 05 02 00 00"_s);
    const auto readers = std::make_shared<Testing::ImageCardReaders>(1);
    readers->Insert(0, CardImage::Parse(asksForTheDate));
    // 23:30 in UTC on 1 May is 01:30 on 2 May in Berlin, where summer time is two hours ahead.
    EcCardReader reader(readers, std::make_shared<ManualClock>(u"2026-05-01T23:30:00Z", "Europe/Berlin"));
    Await(reader.StartAsync());

    EXPECT_EQ(Await(reader.ReadCardInfoAsync(0, {CardIssuerCountry::Germany})).iban, u"DE23100000001234567890");
    const auto sent = readers->Sent();
    // Other commands are sent as well, so the test looks for the one with the date anywhere among
    // them.
    EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& command) {
        return command.second == Hex(u"80 A8 00 00 06 83 04 26 05 02 00 00");
    })) << "the processing options were asked with another date";
    Await(reader.StopAsync());
}

TEST(EcCardReaderTest, ParsesTheExpiryExactlyAsMidnightOnTheDevicesClock) {
    const ManualClock berlin(u"2026-05-01T10:00:00Z", "Europe/Berlin");
    EXPECT_EQ(EcCardReader::ParseExpiryDate(u"2027/12/31"_s, berlin), DateTime::Parse(u"2027-12-31T00:00:00+01:00"));
    // The offset is that of the expiry day itself: two hours in July, one hour in December above.
    EXPECT_EQ(EcCardReader::ParseExpiryDate(u"2027/07/31"_s, berlin), DateTime::Parse(u"2027-07-31T00:00:00+02:00"));
    // Refused are a month 13, a two-digit year, dashes instead of slashes, a 30 February and an
    // empty text. None of them is adjusted to a nearby date.
    for (const QString& text : {u"2027/13/01"_s, u"27/12/31"_s, u"2027-12-31"_s, u"2027/02/30"_s, u""_s})
        EXPECT_THROW(EcCardReader::ParseExpiryDate(text, berlin), FormatException) << text.toStdString();
}

} // namespace
} // namespace Korvid
