/*
 * Checks the order of the entries after jumps, moves and removals, and what observers and
 * listeners hear of them.
 */
#include "foundation/queue/ConcurrentQueue.h"

#include "framework/observables/Observe.h"
#include "support/core/Printers.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

std::shared_ptr<ConcurrentQueue<QString>> QueueOfABC() {
    auto queue = Make<ConcurrentQueue<QString>>();
    for (const char* entry : {"A", "B", "C"})
        queue->Enqueue(entry);
    return queue;
}

TEST(ConcurrentQueue, AnEntryJumpsToItsPositionWithoutBeingDoubled) {
    // The position counts among the other entries: "A" at 1 between B and C gives "BAC". Positions
    // past the end mean last, and negative ones mean first.
    const std::tuple<QString, int, QString> cases[] = {{"C", 0, "CAB"}, {"D", 1, "ADBC"}, {"A", 1, "BAC"},
                                                       {"A", 3, "BCA"}, {"A", 10, "BCA"}, {"D", -5, "DABC"}};
    for (const auto& [entry, position, expected] : cases) {
        const auto queue = QueueOfABC();
        queue->JumpTheQueue(entry, position);
        EXPECT_EQ(queue->Items().join(QString()), expected);
    }
}

TEST(ConcurrentQueue, ObserversFollowEveryOperation) {
    const auto queue = QueueOfABC();
    QList<qsizetype> positions;
    const auto observer = Observe([&] { return queue->GetPosition("A"); }, [&](qsizetype at) { positions.append(at); });
    QStringList announced;
    const auto listener = queue->PropertyChanged.Subscribe([&](const QString& name) { announced.append(name); });

    // From ABC the queue becomes BCA, CA, A and then empty, which puts "A" at 2, 1, 0 and -1. The
    // last dequeue finds nothing and moves no position, yet "Items" is announced for it too, hence
    // five.
    queue->MoveFirstToEnd();
    EXPECT_EQ(queue->DequeueFirstElement(), "B");
    queue->Remove("C");
    queue->Clear();
    EXPECT_FALSE(queue->DequeueFirstElement());

    EXPECT_THAT(positions, testing::ElementsAre(2, 1, 0, -1));
    EXPECT_EQ(announced, QStringList(5, u"Items"_s));
}

} // namespace
} // namespace Korvid
