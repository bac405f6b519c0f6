#include "support/data/TestData.h"

namespace Korvid {
namespace {

TEST(QueryTest, Smoke) {
    TestData data;
    data.Insert("Order", "o1", {{"Subject", "Leak"}, {"Status", "scheduled"}});
    EXPECT_EQ(data.Js.Eval("(await load('Order', 'o1')).Subject"), "Leak");
    EXPECT_EQ(data.Save("return uidsOf(await all('Order'))"), "o1");
    EXPECT_EQ(data.Modifications(), QStringList());
    EXPECT_EQ(data.QueuedRoots(), QStringList());
}

} // namespace
} // namespace Korvid
