#include "foundation/enumerator/GenericEnumerator.h"

#include "framework/observables/Observe.h"

namespace Korvid {
namespace {

using Cursor = GenericEnumerator<int>;

TEST(GenericEnumeratorTest, StopsAtTheEndsAndAnnouncesOnlyWhatChanged) {
    const auto cursor = Make<Cursor>(QList{10, 20, 30}, false, 30);
    QStringList changed;
    const auto subscription = cursor->PropertyChanged.Subscribe([&](const QString& name) { changed.append(name); });

    EXPECT_FALSE(cursor->MoveNext() || cursor->MoveTo(-1) || cursor->MoveTo(3));
    EXPECT_TRUE(cursor->MoveBack());
    EXPECT_EQ(cursor->Current(), 20);
    EXPECT_EQ(changed, (QStringList{"Current", "HasNext"}));
    EXPECT_TRUE(cursor->MoveBack());
    EXPECT_FALSE(cursor->MoveBack());
}

TEST(GenericEnumeratorTest, ACyclicOneWrapsAroundButNeedsACurrentItem) {
    const auto cursor = Make<Cursor>(QList{10, 20, 30}, true, 30);
    EXPECT_TRUE(cursor->MoveNext());
    EXPECT_EQ(cursor->Current(), 10);
    EXPECT_TRUE(cursor->MoveBack());
    EXPECT_EQ(cursor->Current(), 30);

    cursor->Update({40}, 30);
    EXPECT_EQ(cursor->Current(), std::nullopt);
    EXPECT_FALSE(cursor->MoveNext() || cursor->MoveBack());
    EXPECT_TRUE(cursor->MoveTo(0) && cursor->MoveNext());
    EXPECT_EQ(cursor->Current(), 40);
}

TEST(GenericEnumeratorTest, TellsWhetherItIsAtAnEndAlsoWhenAnUpdateMovesTheItem) {
    const auto cursor = Make<Cursor>(QList{10, 20, 30}, true, 10);
    std::vector<bool> atFirst;
    const auto subscription =
        Follow([&] { return cursor->CurrentIndexEqualsFirstOne(); }, [&](bool now) { atFirst.push_back(now); });
    EXPECT_FALSE(cursor->CurrentIndexEqualsLastOne());

    cursor->MoveBack();
    EXPECT_TRUE(cursor->CurrentIndexEqualsLastOne());
    cursor->MoveNext();
    cursor->Update({20, 10, 30}, 10);

    EXPECT_EQ(cursor->Current(), 10);
    EXPECT_EQ(atFirst, (std::vector{true, false, true, false}));
}

} // namespace
} // namespace Korvid
