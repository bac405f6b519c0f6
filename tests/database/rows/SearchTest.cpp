/*
 * Runs full-text searches over rows put by the fixture and compares the uids found, order
 * included. The tests write business rows only, so the search tables have to be kept up by the
 * triggers that the fixture installs.
 */
#include "database/rows/RowsTest.h"

namespace Korvid {
namespace {

class SearchTest : public RowsTest {
protected:
    QString Find(const QString& text, const QStringList& types = {"Order"}) {
        return Uids(Reader().Search(text, types));
    }
};

TEST_F(SearchTest, FindsEveryWordAnywhereOrTheWholeText) {
    Put("Order", "o1", {{"Subject", "Replace heat pump"}, {"Description", "NOT urgent AND cheap"}});
    Put("Order", "o2", {{"Subject", "Pumpe für Müller, 3\" pipe"}, {"Description", "O'Brien at 12 A"}});

    // Search operators and field prefixes count as ordinary words, and a row needs all of them: as
    // an operator, OR would find rows for pump OR pipe. UMP matches inside a word, and a zero
    // character separates two words.
    const std::pair<QString, QString> cases[] = {
        {"UMP", "o1 o2"},    {"pump urgent", "o1"},   {"pump boiler", ""},   {"MÜLLER", "o2"},
        {"12 A", "o2"},      {"O'Brien", "o2"},       {"3\" pipe", "o2"},    {"NOT", "o1"},
        {"cheap AND", "o1"}, {"pump OR pipe", ""},    {"Subject: pump", ""}, {"", ""},
        {" \"*( ", ""},      {u"pump\0heat"_s, "o1"},
    };
    for (const auto& [text, uids] : cases)
        EXPECT_EQ(Find(text), uids) << text.toStdString();
}

TEST_F(SearchTest, SearchesTheWholeTreeOfEachNameAndNothingElse) {
    Put("Order.Parts", "line", {{"Note", "valve"}, {"Order", "o"}});
    Put("Order.Customer", "buyer", {{"Name", "Valve Ltd"}});
    Put("Part", "part", {{"Name", "Valve"}});

    // Part is named twice but gives its row once, and its row comes first because its name does.
    EXPECT_EQ(Find("valve", {"Part", "Order", "Part"}), "part buyer line");
    EXPECT_EQ(Find("valve", {"Order_Open"}), "buyer");
    EXPECT_EQ(Find("valve", {}), "");
    EXPECT_EQ(Reader().Search("valve", {"Order"}).back().DatabaseFields.At(u"Order"), "o");
    EXPECT_THROWS(Find("valve", {"Nope"}), ArgumentException, "not found");
}

TEST_F(SearchTest, TheIndexFollowsEveryKindOfWrite) {
    Put("Order", "updated", {{"Subject", "boiler"}});
    Put("Order", "deleted", {{"Subject", "boiler"}});
    Put("Order", "cleared", {{"Subject", "boiler"}});
    // Starts without a Subject, so the later update has to add text to the index where there was
    // none.
    Put("Order", "filled");

    Writer().Update(PlaceOf("Order"), "updated", {{"Subject", "chiller"}});
    Writer().UpdateField("Order", "filled", "Subject", "chiller");
    Put("Order", "cleared", {{"Subject", nullptr}});
    Writer().Delete(Reader().Query("Order", {"deleted"}));

    EXPECT_EQ(Find("boiler"), "");
    EXPECT_EQ(Find("chiller"), "updated filled");
    // With rank 1, FTS5 compares the index with the table's content and fails on a difference,
    // even one that no search above would show.
    connection.Execute("INSERT INTO Order_fts (Order_fts, rank) VALUES ('integrity-check', 1)");
}

} // namespace
} // namespace Korvid
