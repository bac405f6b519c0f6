#include "platform/cardreader/PcscCardReaders.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/smartcard/PcscTest.h"
#include "support/smartcard/VirtualCard.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <future>
#include <set>

namespace Korvid {
namespace {

using Testing::CardImage;
using Testing::Hex;
using Testing::VirtualCard;

/// Records the card events, which come on the readers' thread. Ending a subscription does not wait for a handler that
/// runs there, so the record is shared with the handlers and outlives the recorder.
struct CardEvents {
    struct Record {
        void Add(const QString& event) {
            const std::scoped_lock lock(mutex);
            seen << event;
        }
        std::mutex mutex;
        QStringList seen;
    };

    explicit CardEvents(IMultiCardReaderInterface& readers)
        : inserted(readers.CardPutInField.Subscribe(
              [record = record](uint8_t id) { record->Add(u"in "_s + QString::number(id)); })),
          removed(readers.CardRemovedFromField.Subscribe(
              [record = record](uint8_t id) { record->Add(u"out "_s + QString::number(id)); })),
          watched(readers.ReadersWatched.Subscribe(
              [record = record](bool now) { record->Add(now ? u"watched"_s : u"lost"_s); })) {}
    QStringList Seen() const {
        const std::scoped_lock lock(record->mutex);
        return record->seen;
    }
    void WaitFor(const QString& event, int times = 1) const {
        WaitUntil([&] { return Seen().count(event) >= times; });
    }

    const std::shared_ptr<Record> record = std::make_shared<Record>();
    Subscription inserted, removed, watched;
};

using CardReadersTest = Testing::PcscTest;

TEST_F(CardReadersTest, ListsTheReadersAndTalksToTheCardInTheChosenOne) {
    PcscCardReaders readers;
    Await(readers.InitAsync());
    const std::vector<CardReaderInfo> listed = readers.ReadersInfo();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], (CardReaderInfo{u"Virtual PCD 00 00"_s, u"Virtual PCD 00 00"_s, 0}));
    EXPECT_EQ(listed[1].TargetId, 1);

    CardEvents events(readers);
    CardImage image;
    image.On(Hex(u"00 A4 04 00 01 AA 00"), Hex(u"01 02 03 90 00"));
    VirtualCard card(image, VirtualCard::SecondReader);
    card.Insert();
    Await(readers.StartAllCardReaderAsync());
    // A card that is already there when watching starts counts as inserted.
    events.WaitFor(u"in 1"_s);

    EXPECT_EQ(Await(readers.TransmitAsync(1, Hex(u"00 A4 04 00 01 AA 00"))), Hex(u"01 02 03 90 00"));
    EXPECT_EQ(Await(readers.TransmitAsync(1, Hex(u"00 B2 01 0C 00"))), Hex(u"6A 82"));
    EXPECT_THROW(Await(readers.TransmitAsync(0, Hex(u"00 B2 01 0C 00"))), InvalidOperationException);
    EXPECT_EQ(card.Received(), (std::vector<QByteArray>{Hex(u"00 A4 04 00 01 AA 00"), Hex(u"00 B2 01 0C 00")}));

    card.Remove();
    events.WaitFor(u"out 1"_s);
    EXPECT_THROW(Await(readers.TransmitAsync(1, Hex(u"00 B2 01 0C 00"))), InvalidOperationException);
    card.Insert();
    events.WaitFor(u"in 1"_s, 2);
    EXPECT_EQ(events.Seen(), (QStringList{u"in 1"_s, u"out 1"_s, u"in 1"_s}));

    Await(readers.StopAllCardReaderAsync());
    EXPECT_THROW(Await(readers.TransmitAsync(1, Hex(u"00 B2 01 0C 00"))), InvalidOperationException);
    EXPECT_EQ(readers.ReadersInfo().size(), 2u);
}

// The service drops a cancel that comes while the watcher is between two waits, as it is right after a start or a
// card change: a stop then must still end the watch, and at once.
TEST_F(CardReadersTest, AStopRightAfterAStartOrACardChangeEndsTheWatchAtOnce) {
    PcscCardReaders readers;
    Await(readers.InitAsync());
    VirtualCard card(CardImage(), VirtualCard::SecondReader);
    for (int round = 0; round < 20; ++round) {
        Await(readers.StartAllCardReaderAsync());
        if (round % 4 == 1)
            card.Insert();
        else if (round % 4 == 3)
            card.Remove();
        QElapsedTimer stopping;
        stopping.start();
        Await(readers.StopAllCardReaderAsync());
        EXPECT_LT(stopping.elapsed(), 2000) << "round " << round;
    }
}

TEST_F(CardReadersTest, AServiceThatStopsTakesTheCardsAndIsWatchedAgainOnceItIsBack) {
    const LogCapture log;
    PcscCardReaders readers;
    CardEvents events(readers);
    Await(readers.InitAsync());
    CardImage image;
    image.On(Hex(u"00 84 00 00 00"), Hex(u"11 22 90 00"));
    VirtualCard card(image, VirtualCard::SecondReader);
    card.Insert();
    Await(readers.StartAllCardReaderAsync());
    events.WaitFor(u"in 1"_s);

    ASSERT_TRUE(Testing::StopPcscService()) << "The program's own service was not running.";
    events.WaitFor(u"lost"_s);
    EXPECT_EQ(events.Seen(), (QStringList{u"in 1"_s, u"out 1"_s, u"lost"_s}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"The PC/SC service stopped answering"_s)) << log.Text();
    EXPECT_THROW(Await(readers.TransmitAsync(1, Hex(u"00 84 00 00 00"))), InvalidOperationException);

    Testing::EnsurePcscService();
    events.WaitFor(u"watched"_s);
    card.Insert();
    events.WaitFor(u"in 1"_s, 2);
    EXPECT_EQ(Await(readers.TransmitAsync(1, Hex(u"00 84 00 00 00"))), Hex(u"11 22 90 00"));
    EXPECT_EQ(events.Seen(), (QStringList{u"in 1"_s, u"out 1"_s, u"lost"_s, u"watched"_s, u"in 1"_s}));
}

/// Readers that the device lists but that cannot be opened, as one unplugged between listing and starting.
class PartlyBrokenReaders : public PcscCardReaders {
public:
    explicit PartlyBrokenReaders(std::set<uint8_t> broken)
        : PcscCardReaders({}, [broken = std::move(broken)](intptr_t context, const CardReaderInfo& reader) {
              if (broken.contains(reader.TargetId))
                  throw IOException(u"The reader is gone."_s);
              CheckReader(context, reader);
          }) {}
};

TEST_F(CardReadersTest, AReaderThatCannotBeOpenedIsLeftOutAndTheOthersServe) {
    const LogCapture log;
    PartlyBrokenReaders readers({0});
    CardEvents events(readers);
    Await(readers.InitAsync());
    Await(readers.StartAllCardReaderAsync());
    // Support learns which reader was left out, and why.
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"A card reader could not be opened: Virtual PCD 00 00"_s)) << log.Text();
    EXPECT_TRUE(log.Contains(u"The reader is gone."_s)) << log.Text();
    ASSERT_EQ(readers.ReadersInfo().size(), 1u);
    EXPECT_EQ(readers.ReadersInfo()[0].TargetId, 1);

    CardImage image;
    image.On(Hex(u"00 84 00 00 00"), Hex(u"11 22 90 00"));
    VirtualCard card(image, VirtualCard::SecondReader);
    card.Insert();
    events.WaitFor(u"in 1"_s);
    EXPECT_EQ(Await(readers.TransmitAsync(1, Hex(u"00 84 00 00 00"))), Hex(u"11 22 90 00"));
    // The watch's look at the service's list, which came before the card, took it for no reader that comes.
    EXPECT_EQ(log.Text().count(u"A card reader could not be opened"_s), 1) << log.Text();
    EXPECT_EQ(readers.ReadersInfo().size(), 1u);

    PartlyBrokenReaders none({0, 1});
    Await(none.InitAsync());
    EXPECT_THROWS(Await(none.StartAllCardReaderAsync()), IOException, "No card reader could be opened.");
    EXPECT_THROW(Await(none.TransmitAsync(1, Hex(u"00 84 00 00 00"))), InvalidOperationException);
}

// A card that stops answering holds the readers' thread in the service for as long as it likes: closing the readers
// then waits only so long, and what is still running finds its state when the answer comes at last.
TEST_F(CardReadersTest, ClosingWhileACallHangsInTheServiceEndsAfterItsPatience) {
    const LogCapture log;
    CardImage image;
    image.On(Hex(u"00 84 00 00 00"), Hex(u"11 22 90 00"));
    VirtualCard card(image, VirtualCard::SecondReader);
    card.Insert();
    auto readers = std::make_unique<PcscCardReaders>();
    CardEvents events(*readers);
    Await(readers->InitAsync());
    Await(readers->StartAllCardReaderAsync());
    events.WaitFor(u"in 1"_s);

    card.HoldAnswers(true);
    const Task<QByteArray> hanging = readers->TransmitAsync(1, Hex(u"00 84 00 00 00"));
    WaitUntil([&] { return card.Received().size() == 1; });
    std::future<void> closed = std::async(std::launch::async, [&] { readers.reset(); });
    const bool inTime = closed.wait_for(PcscCardReaders::ClosingPatience + 1s) == std::future_status::ready;
    card.HoldAnswers(false);
    closed.wait();
    EXPECT_TRUE(inTime);
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"The card readers did not close within 2000 ms"_s)) << log.Text();

    EXPECT_EQ(Await(hanging), Hex(u"11 22 90 00"));
    WaitUntil([&] { return log.Contains(u"has ended its work"_s); });
    EXPECT_EQ(events.Seen(), QStringList{u"in 1"_s}) << "no event after the readers are gone";
}

} // namespace
} // namespace Korvid
