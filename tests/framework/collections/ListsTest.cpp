/*
 * Pins the lists that report their changes as steps, and what is built on them: derived and
 * filtered lists, the item model for views, and the adapter that names enum values. Source lists
 * and observables are changed, then either the recorded steps or the resulting items are compared.
 * Many cases change a list from inside its own notification or let a callback throw, as the lists
 * must stay consistent through both.
 */
#include "framework/collections/DerivedList.h"
#include "framework/collections/EnumerationAdapter.h"
#include "framework/collections/ObjectListModel.h"
#include "framework/collections/ObservableCollectionFilter.h"
#include "framework/collections/ObservableList.h"
#include "framework/collections/ObserveItems.h"
#include "framework/observables/ChangeBatch.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TraceLines.h"

#include <QAbstractItemModelTester>

#include <random>

namespace Quillmark {
namespace {

using testing::ElementsAre;

TEST(ObservableList, ReportsEachChangeAsStepsAlsoThoseOfItsOwnHandler) {
    ObservableList<QString> list(QStringList{"a", "b"});
    QStringList steps;
    const auto observer = ObserveItems([&] { return list.Get(); },
                                       [&](const ListStep& step, const QStringList& items) {
                                           // Replacing c by d reports a removal first, and the
                                           // handler adds e right then, in the middle of that
                                           // change.
                                           if (items.contains("c") && step.Action == ListAction::Remove)
                                               list.Add("e");
                                           // The action's number picks the sign, so the characters
                                           // must follow the order of ListAction: remove, move,
                                           // insert.
                                           steps
                                               << Format("{}{}{}", "-~+"[int(step.Action)], step.Index, items.join(""));
                                       });

    list.Add("c");
    list.Move(2, 0);
    list.Replace(0, "d");
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("a"));
    // The list is now d, b, e, so 3 is the first index outside.
    EXPECT_THROWS(list.RemoveAt(3), ArgumentOutOfRangeException, "outside");
    list.Clear();

    // The first entry is the initial content, reported as an insertion. "+3e" follows "+0d": the
    // nested change is reported only after the step it interrupted.
    EXPECT_THAT(steps, ElementsAre("+0ab", "+2c", "~2c", "-0c", "+0d", "+3e", "-1a", "-0dbe"));
}

TEST(ObservableList, ChangesRangesAtOnceAndReportsTheStepsAfterAFailingOne) {
    ObservableList<QString> list(QStringList{"a", "b", "c"});
    QStringList steps;
    const auto observer = ObserveItems([&] { return list.Get(); },
                                       [&](const ListStep&, const QStringList& items) {
                                           steps << items.join("");
                                           throw Exception("broken");
                                       });
    list.AddRange({"d", "e"});
    list.RemoveRange({"a", "d", "x"});
    // Each call of the handler threw, yet each later step still arrived. The removal goes from
    // back to front, d before a, and skips the unknown x.
    EXPECT_THAT(steps, ElementsAre("abc", "de", "d", "a"));
}

TEST(DerivedList, DoesNotDependOnWhatTheDestructorsOfItsItemsRead) {
    Observable<int> unrelated, generation;
    ObservableList<int> sources(QList{1, 2});
    const DerivedList<std::shared_ptr<int>> list([&] { return sources.Get(); },
                                                 [&](int) {
                                                     return std::shared_ptr<int>(new int(generation.Get()),
                                                                                 [&](int* item) {
                                                                                     // The deleter reads an observable. If it ran while a
                                                                                     // derived value was being computed, that value would
                                                                                     // come to depend on `unrelated`.
                                                                                     unrelated.Get();
                                                                                     delete item;
                                                                                 });
                                                 });
    int runs = 0;
    const Derived<qsizetype> reader([&] { return ++runs, list.Get().size(); });
    // The first read settles pending changes, so a further run after setting `unrelated` can only
    // come from an unwanted dependency.
    const auto expectIndependent = [&] {
        reader.Get();
        const int before = runs;
        unrelated.Set(before);
        reader.Get();
        EXPECT_EQ(runs, before);
    };
    reader.Get();
    // Here the item dies because its source is removed; below, because a change of `generation`
    // replaces it.
    sources.Remove(1);
    expectIndependent();
    generation.Set(1);
    expectIndependent();
    // Read again before the change has settled, the list itself is the last to hold the old item.
    const ChangeBatch batch;
    generation.Set(2);
    expectIndependent();
}

class DerivedListTest : public testing::Test {
protected:
    /// Items are the source letter and a serial number. Making one of "b" reads `mode_`, and fails while that is 1.
    QString Convert(const QString& source) {
        // The && keeps every source but "b" from reading `mode_`, so only that item is remade when
        // it changes. The throw comes before the serial number is taken.
        if (source == "b" && mode_.Get() == 1)
            throw Exception("no b");
        return source + QString::number(++made_);
    }

    ObservableList<QString> sources_{QStringList{"a", "b", "c"}};
    Observable<int> mode_;
    int made_ = 0;
    // Declared last, because its callbacks read the members above, which must be built before it
    // and outlive it.
    DerivedList<QString> list_{[this] { return sources_.Get(); },
                               [this](const QString& item) { return Convert(item); }};
};

TEST_F(DerivedListTest, KeepsItemsAcrossChangesAndMirrorsRepeatedSources) {
    EXPECT_THAT(list_.Get(), ElementsAre("a1", "b2", "c3"));
    sources_.Set({"c", "a", "a", "b"});
    // The second a finds no unused item and is made new as a4. When the repeat goes away again,
    // the older a1 stays.
    EXPECT_THAT(list_.Get(), ElementsAre("c3", "a1", "a4", "b2"));
    sources_.Set({"b", "a"});
    EXPECT_THAT(list_.Get(), ElementsAre("b2", "a1"));
}

TEST_F(DerivedListTest, RemakesOnlyTheItemWhoseInputChangedAndRecoversFromAFailure) {
    list_.Get();
    mode_.Set(2);
    EXPECT_THAT(list_.Get(), ElementsAre("a1", "b4", "c3"));

    mode_.Set(1);
    sources_.Set({"c", "b", "d", "a"});
    EXPECT_THROWS(list_.Get(), Exception, "no b");
    mode_.Set(0);
    // c3 and a1 survived the failed read, and b5 and d6 follow b4 directly, so that read used up
    // no number.
    EXPECT_THAT(list_.Get(), ElementsAre("c3", "b5", "d6", "a1"));
}

TEST(ObservableCollectionFilter, FollowsItsSourceAroundLeftOutItems) {
    ObservableList<int> sources(QList{1, 2, 3});
    Observable<int> factor(10);
    // An even item gives 0, the empty value of an int, and is thereby left out.
    const ObservableCollectionFilter<int> odd([&] { return sources.Get(); },
                                              [&](int item) { return item % 2 * item * factor.Get(); });
    EXPECT_THAT(odd.Get(), ElementsAre(10, 30));

    factor.Set(100);
    sources.Insert(2, 5);
    // The insertion at source index 2 lands at index 1 here, as the 2 before it is left out. The
    // converter does not run again for existing items: 1 and 3 keep the factor 10, and only the
    // new 5 uses 100.
    EXPECT_THAT(odd.Get(), ElementsAre(10, 500, 30));
    sources.Move(0, 3);
    sources.Replace(0, 7);
    EXPECT_THAT(odd.Get(), ElementsAre(700, 500, 30, 10));
}

TEST(ObjectListModel, StaysConsistentThroughRandomAndReentrantChanges) {
    ObjectList<QObject> pool(8);
    std::ranges::generate(pool, [] { return std::make_shared<QObject>(); });
    ObjectListModel model;
    // Checks the model's signals and indexes during each change and aborts the run at the first
    // contradiction.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::mt19937 random(3);
    ObjectList<QObject> latest;
    // Up to seven rows from a pool of eight objects, so the same object often appears in several
    // rows.
    const auto change = [&] {
        latest.resize(random() % 8);
        std::ranges::generate(latest, [&] { return pool[random() % pool.size()]; });
        model.SetItems(latest);
    };
    // A move triggers another SetItems while the outer one is still applying its steps. The model
    // must end at the newest list, which `latest` holds after any nesting.
    QObject::connect(&model, &ObjectListModel::rowsMoved, change);

    for (int round = 0; round < 200; ++round) {
        change();
        ASSERT_EQ(model.Count(), latest.size());
        for (int row = 0; row < model.Count(); ++row)
            ASSERT_EQ(model.At(row), latest[row].get());
    }
}

TEST(ObjectListModel, TracesEachStepOfAnUpdateWhenAsked) {
    TraceLines trace;
    ObjectList<QObject> objects(4);
    std::ranges::generate(objects, [] { return std::make_shared<QObject>(); });
    const auto& [a, b, c, d] = std::tie(objects[0], objects[1], objects[2], objects[3]);
    ObjectListModel model;
    model.SetItems({a, b, c});
    // Switched on after the first SetItems, so that the initial insertions leave no lines.
    DebugLogger::EnableLogging(typeid(ObjectListModel), LoggingLevel::Verbose);

    // Removing b leaves a, c; moving index 1 to 0 gives c, a; then d is added at 2.
    model.SetItems({c, a, d});
    model.SetItems({c, a});
    // Two rows leave one by one, both at index 0, since the second moves up after the first is
    // gone.
    model.SetItems({});

    EXPECT_THAT(trace.Take(),
                ElementsAre("Collection Update: Removing item at index 1",
                            "Collection Update: Move  index 1 to index 0", "Collection Update: Add new item at index 2",
                            "Collection Update: Removing item at index 2", "Collection Update: index 0 stays unchanged",
                            "Collection Update: index 1 stays unchanged", "Collection Update: Removing item at index 0",
                            "Collection Update: Removing item at index 0"));
}

TEST(EnumerationAdapter, FindsTheFirstAdapterOrSaysWhatIsMissing) {
    using Adapter = EnumerationAdapter<Qt::SortOrder>;
    // Items is static, so this list serves every adapter of the enum. Two entries share a value to
    // show that the first one wins.
    Adapter::Items = {{Qt::AscendingOrder, "Up"}, {Qt::AscendingOrder, "Rising"}};

    EXPECT_EQ(Adapter::GetInstanceFor(Qt::AscendingOrder).ToString(), "Up");
    const Adapter converted = Qt::AscendingOrder;
    EXPECT_EQ(converted.Name, "Up");
    EXPECT_EQ(static_cast<Qt::SortOrder>(converted), Qt::AscendingOrder);
    EXPECT_FALSE(Adapter::GetInstanceFor(std::nullopt));
    // Items has no entry for this value, so construction fails just as the lookup below does.
    EXPECT_THROWS(Adapter{Qt::DescendingOrder}, InvalidOperationException, "value DescendingOrder is not defined");
    EXPECT_THROWS(Adapter::GetInstanceFor(Qt::DescendingOrder), InvalidOperationException,
                  "value DescendingOrder is not defined. Add EnumerationAdapter.Items for enum type Qt.SortOrder to");
}

} // namespace
} // namespace Quillmark
