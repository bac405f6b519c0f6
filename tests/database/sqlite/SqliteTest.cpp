/*
 * Exercises the connection, its prepared commands and the SQL text helpers on a real file, without
 * a business model. The tests share a table with one unique column, so a repeated value is a
 * simple way to make a statement fail. Several of them keep a command by reference and run it
 * again after a failure, a cancellation or the loss of the file, because a command has to stay
 * usable or fail clearly.
 */
#include "database/records/DatabaseRecord.h"
#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/sqlite/SqliteException.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "support/core/ExpectThrows.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

class SqliteTest : public testing::Test {
protected:
    SqliteTest() {
        connection.Create();
        // The column has no declared type, so SQLite converts nothing on storing, and UNIQUE still
        // allows several nulls.
        connection.Execute("CREATE TABLE t (v UNIQUE)");
    }

    std::vector<Value> Select(const QString& sql, SqlValues values = {}) {
        return connection.Command(sql).ExecuteQuery(values, [](const SqliteRow& row) { return row.At(0); });
    }

    QTemporaryDir folder;
    SqliteConnection connection{folder.filePath("test.db")};
};

TEST_F(SqliteTest, StoresEveryKindOfValueWithoutLoss) {
    const DateTime instant = DateTime::Parse(u"2024-03-02T09:05:07.1234567+01:00");
    // The zero character would cut the text short if it were bound without its length, and the
    // mark at the start has to survive as a character.
    const QString awkward = u"\uFEFFO'Brien \U0001F527"_s + QChar(0) + "after";
    // Pairs a given value with what comes back. A decimal becomes text and keeps its last zero, an
    // instant becomes its UTC ticks and loses its offset, and a null string becomes an empty one,
    // not null.
    const std::pair<Value, Value> cases[] = {
        {Value(), nullptr},
        {true, 1},
        {qint64(1) << 62, qint64(1) << 62},
        {0.1 + 0.2, 0.1 + 0.2},
        {Decimal::Parse(u"12.340"), "12.340"},
        {instant, instant.UtcTicks()},
        {QString(), ""},
        {awkward, awkward},
        {QByteArray(), QByteArray()},
        {QByteArray("\0\xff", 2), QByteArray("\0\xff", 2)},
        {QUrl("https://example.org/a"), "https://example.org/a"},
    };
    // Selecting the parameter itself leaves out any column, whose type could convert the value.
    for (const auto& [given, stored] : cases)
        EXPECT_EQ(Select("SELECT ?", {given}), std::vector{stored});
}

TEST_F(SqliteTest, RefusesWhatItCannotStoreAndStaysUsable) {
    PreparedSQLiteCommand& insert = connection.Command("INSERT INTO t VALUES (?)");
    EXPECT_THROWS(insert.ExecuteNonQuery({ValueMap()}), NotSupportedException, "Cannot store type: ");
    // SQLite itself would turn NaN into null without a word, so the refusal has to come from the
    // command.
    EXPECT_THROWS(insert.ExecuteNonQuery({std::nan("")}), NotSupportedException, "NaN");
    EXPECT_THROW(insert.ExecuteNonQuery({1, 2}), SqliteException);
    EXPECT_THROWS(connection.Execute("DELETE FROM t; DROP TABLE t"), ArgumentException, "exactly one statement");

    // No value is given, so null is stored and not something left from the refused calls.
    EXPECT_EQ(insert.ExecuteNonQuery(), 1);
    EXPECT_EQ(Select("SELECT v FROM t"), std::vector<Value>{nullptr});
}

TEST_F(SqliteTest, AQueryThatFailsAfterSomeRowsFailsAsAWhole) {
    // The first two rows are valid JSON and the third is not, so the failure comes when results
    // have already been read.
    connection.Execute("INSERT INTO t VALUES ('[1]'), ('[2]'), ('{')");
    EXPECT_THROWS(Select("SELECT json(v) FROM t ORDER BY rowid"), SqliteException, "malformed JSON in command: ");
}

TEST_F(SqliteTest, AQueryStopsWhenCancelled) {
    connection.Execute("INSERT INTO t VALUES (1), (2)");
    const CancellationSource source;
    PreparedSQLiteCommand& query = connection.Command("SELECT v FROM t");
    // Cancels while the first of two rows is handled, so the query is stopped in the middle of its
    // run.
    EXPECT_THROW(
        query.ForEachRow({}, [&](const SqliteRow&) { source.Cancel(); }, source.Token()), OperationCanceledException);
    // The same SQL reads both rows again, so the stopped run has left nothing behind.
    EXPECT_EQ(Select("SELECT v FROM t").size(), 2U);
}

TEST_F(SqliteTest, AShortLastChunkDoesNotSeeTheValuesOfTheOneBefore) {
    QStringList keys;
    connection.Atomically([&] {
        for (int number = 0; number < 250; ++number)
            connection.Execute("INSERT INTO t VALUES (?)", {keys.emplace_back(QString::number(number))});
    });
    const QString condition = Format(" FROM t WHERE v IN ({})", Sql::Placeholders());
    const auto found = connection.Command("SELECT v" + condition).ExecuteQueryInChunks(keys, [](const SqliteRow& row) {
        return row.TextAt(0);
    });
    // The placeholders are fixed in number, and the last chunk does not fill them. Values left
    // over from the chunk before would find their rows twice, and this comparison allows no extra
    // ones.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(keys));
    // The result is the sum over the chunks.
    EXPECT_EQ(connection.Command("DELETE" + condition).ExecuteNonQueryInChunks(keys), 250);
}

TEST_F(SqliteTest, HostileNamesStayNames) {
    // Holds the quotes and the comment sign that would end a name or a statement if they were not
    // escaped.
    const QString name = "a`; DROP TABLE t; --\"'";
    connection.Execute(Format("CREATE TABLE {0} ({0})", Sql::Identifier(name)));
    EXPECT_THAT(connection.TableNames(), testing::UnorderedElementsAre("t", name));
    EXPECT_EQ(connection.ColumnNames(name), QStringList{name});
    EXPECT_EQ(Select("SELECT " + Sql::Literal(name)), std::vector<Value>{name});
    // SQLite can take an unknown name in double quotes for a text, and the query would then return
    // typo for each row. The quoting used here has to give an error.
    EXPECT_THROWS(Select(Format("SELECT {} FROM t", Sql::Identifier(u"typo"))), SqliteException, "no such column");
    // A zero character would end the SQL text early, so such a name is refused.
    EXPECT_THROW(Sql::Identifier(name + QChar(0)), ArgumentException);
}

TEST_F(SqliteTest, CommandsOutliveTheFileAndOnlyCreateMakesOne) {
    PreparedSQLiteCommand& count = connection.Command("SELECT COUNT(*) FROM t");
    connection.Close();
    ASSERT_TRUE(QFile::remove(connection.Path()));
    // Opening a missing file in SQLite's default mode creates an empty one; here it has to fail,
    // and the check below finds no new file.
    EXPECT_THROW(count.ExecuteScalar(), SqliteException);
    EXPECT_FALSE(connection.TableExists("t"));
    EXPECT_FALSE(QFile::exists(connection.Path()));

    connection.Create();
    // The new table has one row, so the count of 1 shows that the old command reads the new file.
    connection.Execute("CREATE TABLE t AS SELECT 1");
    EXPECT_EQ(count.ExecuteScalar(), 1);
}

TEST_F(SqliteTest, AWriteOutsideATransactionIsRefusedOnceTheFileIsDeleted) {
    PreparedSQLiteCommand& insert = connection.Command("INSERT INTO t VALUES (?)");
    // Makes sure that the file is open and in use before it is deleted.
    insert.ExecuteNonQuery({1});
    for (const QString& suffix : {"", "-wal", "-shm"})
        QFile::remove(folder.filePath("test.db" + suffix));

    EXPECT_THROWS(insert.ExecuteNonQuery({2}), SqliteException, "deleted or replaced while it was open");
    // The first failure gives up the deleted file, and the next attempt finds nothing to open and
    // does not create a file.
    EXPECT_THROWS(insert.ExecuteNonQuery({2}), SqliteException, "unable to open");
    EXPECT_FALSE(QFile::exists(folder.filePath("test.db")));
}

TEST_F(SqliteTest, AtomicWorkThatFailsLeavesTheTransactionAroundItIntact) {
    connection.Atomically([&] {
        connection.Execute("INSERT INTO t VALUES (1)");
        EXPECT_THROW(connection.Atomically([&] {
            connection.Execute("INSERT INTO t VALUES (2)");
            // Clashes with the value of the outer transaction. The 2 inserted just before has to
            // go as well, while the outer 1 stays and is committed.
            connection.Execute("INSERT INTO t VALUES (1)");
        }),
                     SqliteException);
    });
    EXPECT_EQ(Select("SELECT v FROM t"), std::vector<Value>{1});
}

TEST_F(SqliteTest, ErrorsAreTranslatedByTheirResultCode) {
    const auto translated = [&](const QString& sql) {
        try {
            connection.Execute(sql);
        } catch (const SqliteException& error) {
            // Throws the matching exception type, which the expectations below catch.
            HandleSqLiteException(error);
        }
    };
    EXPECT_THROWS(translated("INSERT INTO missing VALUES (1)"), InvalidSchemaException, "no such table");
    EXPECT_THROWS(translated("INSERT INTO t VALUES (1), (1)"), ConstraintViolationException, "UNIQUE");
    // A statement that returns a row is an error for Execute, and its result code has no type of
    // its own, so the general exception is used.
    EXPECT_THROWS(translated("SELECT 1"), DatabaseException, "DatabaseManager Error: Row");

    connection.Execute("CREATE TABLE required (v NOT NULL UNIQUE)");
    connection.Execute("INSERT INTO required VALUES (1)");
    const auto violation = [&](const Value& value) {
        try {
            connection.Command("INSERT INTO required VALUES (?)").ExecuteNonQuery({value});
        } catch (const SqliteException& error) {
            return std::pair{error.ResultCode(), error.IsNotNullViolation()};
        }
        // Reached only if the insert succeeds, with a pair that neither expectation accepts.
        return std::pair{0, false};
    };
    // Both violations have result code 19, so only the second value tells a missing value from a
    // repeated one.
    EXPECT_EQ(violation(nullptr), std::pair(19, true));
    EXPECT_EQ(violation(1), std::pair(19, false));
}

TEST_F(SqliteTest, RecordsSplitOffTheSystemColumns) {
    // Selects plain values under the given names, so a row of any shape can be read without a
    // table.
    const auto read = [&](const QString& columns) {
        return connection.Command("SELECT " + columns)
            .ExecuteQuery({}, [](const SqliteRow& row) { return DatabaseRecord::FromRow("Order", row); })
            .front();
    };
    const DatabaseRecord record =
        read("'x' AS Name, 0 AS `$id`, 'u' AS `$uid`, 7 AS `$hashNumber`, 2 AS `$localStatus`, NULL AS `$other`");
    EXPECT_EQ(record.ToString(), "Type: 'Order'; UID: 'u'; HashNumber: '7'");
    EXPECT_EQ(record.LocalStatus, LocalStatus::Deleted);
    // A leading dollar sign alone does not make a system column: $other stays among the fields,
    // even with a null value.
    EXPECT_EQ(record.DatabaseFields.Names(), (QStringList{"Name", "$other"}));
    EXPECT_EQ(record.DatabaseFields.At(u"Name"), "x");
    EXPECT_EQ(record.DatabaseFields.Find(u"$uid"), nullptr);

    EXPECT_THROWS(read("'u' AS `$uid`"), Exception, "Id value not set!");
    EXPECT_THROWS(read("1 AS `$id`"), Exception, "Uid value not set!");
    EXPECT_THROWS(read("3 AS `$localStatus`"), Exception, "Cannot parse LocalStatus");
    EXPECT_THROWS(read("'one' AS `$id`"), Exception, "unexpected type");
    // A field that occurs twice is refused, whereas for a repeated system column the last value
    // counts, as the next line shows.
    EXPECT_THROWS(read("1 AS `$id`, 'u' AS `$uid`, 'a' AS Name, 'b' AS Name"), ArgumentException, "'Name'");
    EXPECT_EQ(read("1 AS `$id`, 'u' AS `$uid`, 'v' AS `$uid`").Uid, "v");
}

} // namespace
} // namespace Korvid
