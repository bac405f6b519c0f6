/*
 * Checks which places of a record remain after adoption and what staging a record writes for it
 * and its children. The rows are put first, staging then adds to them, and whole tables are dumped
 * as sorted text and compared. In that text, status 0 is an adopted row, 1 an upserted one and 2 a
 * deleted one.
 */
#include "database/rows/RowStaging.h"
#include "database/rows/RowsTest.h"

namespace Korvid {
namespace {

using enum LocalStatus;

class StagingTest : public RowsTest {
protected:
    // Made anew for each call, so one step affects the next through the tables alone.
    RowStaging Staging(bool fullSync) { return RowStaging(*commands, fullSync); }

    /// Every row of the table as "uid@place:status:name", sorted.
    QStringList RowsOf(const QString& table, const QStringList& places) {
        QStringList rows;
        const auto selected = PreparedSQLiteCommand(connection, Format("SELECT `$uid`, `$hashNumber`, `$localStatus`, "
                                                                       "IFNULL(Name, '') FROM {}",
                                                                       table))
                                  .ExecuteQuery({}, [](const SqliteRow& row) {
                                      return std::tuple(row.At(0).AsString(), int(row.At(1).AsInt64()),
                                                        row.At(2).AsInt64(), row.At(3).AsString());
                                  });
        for (const auto& [uid, hashNumber, status, name] : selected) {
            const auto place = std::ranges::find(places, hashNumber,
                                                 [&](const QString& hashId) { return PlaceOf(hashId).HashNumber; });
            // A row at a place that is not listed shows a question mark, so it fails the
            // comparison and does not go unnoticed.
            rows.append(Format("{}@{}:{}:{}", uid, place == places.end() ? u"?"_s : *place, status, name));
        }
        // The query asks for no order, so the rows are sorted to make the comparison stable.
        rows.sort();
        return rows;
    }

    std::vector<int> HashNumbers(const QStringList& hashIds) {
        std::vector<int> numbers;
        for (const QString& hashId : hashIds)
            numbers.push_back(PlaceOf(hashId).HashNumber);
        return numbers;
    }
};

TEST_F(StagingTest, ARecordIsStagedWithItsChildrenFromItsOtherRowsUnlessItRemainsAnyway) {
    // Copied by a save below an order, and downloaded elsewhere with a newer name.
    Put("Order.Customer", "c1", {{"Name", "Copied"}});
    Put("Equipment.Customer", "c1", {{"Name", "Fresh"}}, Upserted);
    Put("Equipment", "e1", {{"Name", "Pump"}, {"Customer", "c1"}});
    Put("Equipment", "e2", {{"Name", "Fan"}, {"Customer", "c1"}});
    // This deletion has to give way: e2 is a child by its Equipment row, and the last dump shows
    // it here with status 1 and no row with status 2.
    Put("Customer.Equipment", "e2", {{"Name", "Fan"}}, Deleted);
    Put("Customer.Equipment", "e3", {{"Name", "Valve"}, {"Customer", "c1"}}, Upserted);

    // A full sync leaves only the place of the upserted row, whereas a delta also leaves the
    // adopted copy.
    EXPECT_EQ(Staging(true).PlacesAfterAdoption("Customer", "c1"), HashNumbers({"Equipment.Customer"}));
    EXPECT_EQ(Staging(false).PlacesAfterAdoption("Customer", "c1"),
              HashNumbers({"Order.Customer", "Equipment.Customer"}));

    const QStringList places{"Customer", "Order.Customer", "Equipment.Customer", "Equipment", "Customer.Equipment"};
    // A delta keeps the copy as it is.
    Staging(false).StageSubtrees("Customer", "c1", HashNumbers({"Order.Customer"}));
    EXPECT_EQ(RowsOf("Customer", places), (QStringList{"c1@Equipment.Customer:1:Fresh", "c1@Order.Customer:0:Copied"}));

    // Customer has no row yet and gets one. Order.Customer gets an upserted row beside its adopted
    // one, and both new rows take the name Fresh from the downloaded row, not Copied.
    Staging(true).StageSubtrees("Customer", "c1", HashNumbers({"Customer", "Order.Customer"}));
    // A uid without rows stages nothing and is no error.
    Staging(true).StageSubtrees("Customer", "nobody", HashNumbers({"Customer"}));
    EXPECT_EQ(RowsOf("Customer", places), (QStringList{"c1@Customer:1:Fresh", "c1@Equipment.Customer:1:Fresh",
                                                       "c1@Order.Customer:0:Copied", "c1@Order.Customer:1:Fresh"}));
    // Staging the customer brought e1 and e2 along from their Equipment rows, which stay as they
    // were; e3 was already staged and remains.
    EXPECT_EQ(RowsOf("Equipment", places),
              (QStringList{"e1@Customer.Equipment:1:Pump", "e1@Equipment:0:Pump", "e2@Customer.Equipment:1:Fan",
                           "e2@Equipment:0:Fan", "e3@Customer.Equipment:1:Valve"}));
}

} // namespace
} // namespace Korvid
