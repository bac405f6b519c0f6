/*
 * Pins the diff that turns one list into another by remove, move and insert steps. Fixed cases
 * check that the steps are few, random ones that applying them in order gives the target, and a
 * count of comparisons that long lists stay cheap.
 */
#include "framework/collections/ListDiff.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace Quillmark {
namespace {

using enum ListAction;

QList<QChar> Letters(const QString& text) {
    return {text.begin(), text.end()};
}

TEST(ListDiff, TakesTheFewestSteps) {
    // A step holds action, index, count and destination. For ABCDE to XYBE, CD goes first and then
    // A, from back to front, so the first removal does not shift the second; XY is then inserted
    // before BE.
    const std::tuple<QString, QString, std::vector<ListStep>> cases[] = {
        {"ABC", "ABC", {}},
        {"ABC", "CAB", {{Move, 2, 1, 0}}},
        {"ABC", "BCA", {{Move, 0, 1, 2}}},
        {"ABC", "AC", {{Remove, 1}}},
        {"ABC", "", {{Remove, 0, 3}}},
        {"AA", "A", {{Remove, 1}}},
        {"A", "AA", {{Insert, 1}}},
        {"ABA", "BA", {{Remove, 0}}},
        {"ABCDE", "XYBE", {{Remove, 2, 2}, {Remove, 0}, {Insert, 0, 2}}},
    };
    for (const auto& [from, to, steps] : cases)
        EXPECT_EQ(DiffLists(Letters(from), Letters(to)), steps) << from.toStdString() << " to " << to.toStdString();
}

TEST(ListDiff, ItsStepsLeadToTheNewListWhateverTheChange) {
    std::mt19937 random(7);
    const auto randomList = [&] {
        QList<int> list(random() % 14);
        // Nine possible values in up to 13 places make repeated items common.
        std::ranges::generate(list, [&] { return random() % 9; });
        return list;
    };
    for (int round = 0; round < 3000; ++round) {
        QList<int> list = randomList();
        const QList<int> target = randomList();
        for (const ListStep& step : DiffLists(list, target)) {
            ASSERT_FALSE(step.Action == Move && step.Index == step.Destination);
            ApplyStep(step, list, target);
        }
        ASSERT_TRUE(IsSameValue(list, target)) << "round " << round;
    }
}

TEST(ListDiff, ComparesEachItemOnlyAFewTimes) {
    std::vector<std::size_t> from(5000);
    // Ten runs of 500 equal items, reversed in the other list. Comparing all pairs would take 25
    // million calls; the limit is 10,000.
    std::ranges::generate(from, [next = 0]() mutable { return next++ / 500; });
    const std::vector<std::size_t> to(from.rbegin(), from.rend());
    std::size_t comparisons = 0;

    MatchItems(from, to, [&](qsizetype left, qsizetype right) { return ++comparisons, from[left] == to[right]; });

    EXPECT_LT(comparisons, 2 * from.size());
}

} // namespace
} // namespace Quillmark
