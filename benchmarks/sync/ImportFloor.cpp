/*
 * Writes JSON answers straight into SQLite through its C interface. InsertAll compiles one insert
 * per place before it parses an answer, then picks the insert by a record's hashId and lets it
 * bind and run. ImportAsFloor puts the rows and the index statements into one transaction, which
 * is rolled back if an exception closes the connection before the commit.
 */
#include "sync/ImportFloor.h"

#include "database/model/BusinessModel.h"
#include "database/sqlite/SqlText.h"
#include "framework/errors/Exception.h"

#include <boost/json.hpp>
#include <sqlite3.h>

namespace Korvid {
namespace {

namespace json = boost::json;

// The transparent comparison lets a string_view be looked up without building a std::string for
// it.
template <class Item>
using ByName = std::map<std::string, Item, std::less<>>;

void Require(bool hasWorked, sqlite3* connection) {
    if (!hasWorked)
        throw InvalidOperationException(QString::fromUtf8(sqlite3_errmsg(connection)));
}

void Execute(sqlite3* connection, const QString& sql) {
    Require(sqlite3_exec(connection, qUtf8Printable(sql), nullptr, nullptr, nullptr) == SQLITE_OK, connection);
}

/// The compiled insert for the records of one place.
class PlaceInsert {
public:
    // SQLite counts parameters from 1, and Run relies on $uid being the first. With the fields A
    // and B the map holds $uid 1, A 2 and B 3; the hash number is written into the SQL and takes
    // no parameter.
    PlaceInsert(sqlite3* connection, const BaseObjectDefinition& place) : connection_(connection) {
        const QStringList columns = QStringList{u"$uid"_s} + place.GetAllFields();
        for (int index = 0; index < columns.size(); ++index)
            parameters_.emplace(columns[index].toStdString(), index + 1);
        const QString sql = Format("INSERT INTO {} (`$hashNumber`, {}) VALUES ({}, {})", Sql::Identifier(place.Name),
                                   Sql::Identifiers(columns), place.HashNumber, Sql::Placeholders(columns.size()));
        Require(sqlite3_prepare_v2(connection, qUtf8Printable(sql), -1, &statement_, nullptr) == SQLITE_OK, connection);
    }
    ~PlaceInsert() { sqlite3_finalize(statement_); }
    Q_DISABLE_COPY_MOVE(PlaceInsert)

    void Run(const json::object& record) {
        Bind(1, record.at("uid"));
        for (const char* group : {"fields", "lookups"}) {
            for (const json::key_value_pair& member : record.at(group).as_object())
                Bind(parameters_.find(std::string_view(member.key()))->second, member.value());
        }
        Require(sqlite3_step(statement_) == SQLITE_DONE, connection_);
        // A reset keeps the bound values. Without the clearing, a field that is null or absent in
        // the next record would be stored with this record's value.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    // Null binds nothing and is stored as NULL. Text is bound without a copy, as the parsed
    // document outlives the step; a serialized array or object is a temporary, which SQLite has to
    // copy.
    void Bind(int parameter, const json::value& value) {
        if (const json::string* text = value.if_string())
            sqlite3_bind_text(statement_, parameter, text->data(), int(text->size()), SQLITE_STATIC);
        else if (value.is_number())
            sqlite3_bind_double(statement_, parameter, value.to_number<double>());
        else if (value.is_bool())
            sqlite3_bind_int(statement_, parameter, value.get_bool());
        else if (!value.is_null())
            sqlite3_bind_text(statement_, parameter, json::serialize(value).c_str(), -1, SQLITE_TRANSIENT);
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
    ByName<int> parameters_;
};

int InsertAll(sqlite3* connection, const BusinessModel& model, const QByteArrayList& answers) {
    // The statements are finalized with this map, before the caller commits and closes. A place
    // that is met twice is compiled once.
    ByName<PlaceInsert> inserts;
    for (const auto& [name, businessObject] : model.DataModel()) {
        for (const BaseObjectDefinition* place : businessObject->TraverseDefinitions())
            inserts.try_emplace(place->HashId.toStdString(), connection, *place);
    }
    int rows = 0;
    for (const QByteArray& answer : answers) {
        // Declared before the document, which lives in its memory and has to go first.
        json::monotonic_resource arena;
        const json::value document = json::parse(std::string_view(answer.constData(), answer.size()), &arena);
        for (const json::value& record : document.at("records").as_array()) {
            inserts.find(std::string_view(record.at("hashId").as_string()))->second.Run(record.as_object());
            ++rows;
        }
    }
    return rows;
}

} // namespace

int ImportAsFloor(const QString& databasePath, const BusinessModel& model, const QByteArrayList& answers,
                  const QStringList& indexStatements) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(qUtf8Printable(databasePath), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const auto close = qScopeGuard([&] { sqlite3_close(connection); });
    // The synchronous level cannot be changed inside a transaction, so BEGIN comes last. A
    // negative cache size counts KiB: 16384 KiB are 16 MiB.
    Execute(connection, u"PRAGMA synchronous = FULL; PRAGMA cache_size = -16384; BEGIN"_s);
    const int rows = InsertAll(connection, model, answers);
    for (const QString& statement : indexStatements)
        Execute(connection, statement);
    Execute(connection, u"COMMIT"_s);
    return rows;
}

} // namespace Korvid
