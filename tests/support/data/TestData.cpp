/*
 * Joins a database, a script engine and a data manager, and lets tests drive them with script
 * text. Two constructors set up a new database with its indices and triggers, while the one that
 * takes a folder reopens what is there; each ends in Start, which creates the manager, subscribes
 * to its events and publishes the script globals. The event handlers fill a list and a counter,
 * and the methods that read these settle the script thread first.
 */
#include "support/data/TestData.h"

#include "framework/support/Format.h"
namespace Korvid {
namespace {

// Doubled braces come out of Format as single ones. The inner async function lets the body use
// `return`, and `result` carries that value out of the save. The line break after the body keeps a
// trailing `//` comment from swallowing the closing brackets.
QString AsSave(const QString& body) {
    return Format("let result; await data.saveAsync(async api => {{ result = await (async () => {{ {}\n}})(); }});"
                  "return result;",
                  body);
}

QStringList TextsOf(const ValueList& values) {
    QStringList texts;
    for (const Value& value : values)
        texts.append(value.ToString());
    return texts;
}

} // namespace

TestData::TestData(std::shared_ptr<const BusinessModel> model, DataManager::Options options)
    : model_(std::move(model)) {
    SetUpAndStart(options);
}

TestData::TestData(const QDir& folder) : model_(SampleModel()) {
    // The database is opened first because Start hands its manager to the new DataManager.
    Database.Reopen(folder.path());
    Start({});
}

TestData::TestData(Deferred<IDataAttachments> attachments)
    : model_(SampleModel()), attachments_(std::move(attachments)) {
    SetUpAndStart({});
}

void TestData::SetUpAndStart(const DataManager::Options& options) {
    Database.Setup(model_);
    Await(Database->CreateIndicesAsync());
    Await(Database->CreateFtsTriggersAsync());
    Start(options);
}

void TestData::Start(const DataManager::Options& options) {
    manager_ = std::make_shared<DataManager>(Database.Manager(), Js.Engine(), attachments_, options);
    subscriptions_ += manager_->DataChanged.Subscribe([this](const DataChangedEventArgs& change) {
        const std::scoped_lock lock(mutex_);
        changes_.push_back(change.BusinessObjectMap);
    });
    subscriptions_ += manager_->SynchronizationRequested.Subscribe([this] { ++synchronizationRequests_; });
    PublishModule();
}

void TestData::Insert(const QString& hashId, const QString& uid, const ValueMap& fields) {
    const BaseObjectDefinition& place = PlaceOf(hashId, *model_);
    Insert({{place.Name, uid, place.HashNumber, fields}});
}

void TestData::Insert(std::vector<HubServerRecord> records) {
    const QString id = Await(Database->StartTransactionAsync(TransactionSource::Background, TransactionType::Write));
    Await(Database->UpsertObjectsAsync(std::move(records)));
    Await(Database->CommitTransactionAsync(id));
    // The records went straight to the database, so the manager has to be told separately, after
    // the commit.
    manager_->OnDataChanging({});
}

Value TestData::Save(const QString& body) {
    return Js.Run(AsSave(body));
}

QString TestData::ErrorOfSave(const QString& body) {
    return Js.ErrorOf(AsSave(body));
}

void TestData::ResetEngine() {
    Await(Js->ResetEngineAsync());
    // The script globals do not survive in a fresh engine, so they are loaded again.
    PublishModule();
}

QStringList TestData::Modifications() const {
    // In SQL, joining NULL to a text gives NULL, so a missing Field is turned into an empty text;
    // TRIM then drops the space left at the end, as in "delete Order o1".
    return TextsOf(Database.Column("SELECT TRIM(OperationType || ' ' || ObjectType || ' ' || ObjectUid || ' ' || "
                                   "IFNULL(Field, '')) FROM `$Modification` ORDER BY SequenceNumber"));
}

QStringList TestData::ModificationsWithValues() const {
    static const QStringList valueKinds{"String", "Long", "Int", "Double", "Float", "ByteArray", "Bool", "Date"};
    QStringList valueColumns;
    for (const QString& kind : valueKinds)
        valueColumns.append("Value" + kind);
    // Columns 0 to 7 hold the value kinds, 8 the data-model type and 9 the uid field name.
    // Ordering by SequenceNumber, as Modifications() does, makes row and entry match by index.
    const auto rows = Database.Rows(Format("SELECT {}, DataModelType, UidFieldName FROM `$Modification` "
                                           "ORDER BY SequenceNumber",
                                           valueColumns.join(u", ")));
    QStringList entries = Modifications();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const ValueList& row = rows[index];
        QString value;
        for (qsizetype kind = 0; kind < valueKinds.size(); ++kind) {
            if (!row[kind].IsNull())
                value = Format("{} {}", valueKinds[kind], row[kind].ToString());
        }
        entries[index] +=
            Format(" | {} | {} | {}", value, row[valueKinds.size()].ToString(), row[valueKinds.size() + 1].ToString());
    }
    return entries;
}

QStringList TestData::QueuedRoots() const {
    return TextsOf(Database.Column("SELECT BusinessObjectType || ' ' || BusinessObjectRootUid "
                                   "FROM `$ModificationBlockQueue` ORDER BY SequenceNumber"));
}

std::vector<BusinessObjectMap> TestData::TakeChanges() {
    // Settling comes before the lock: a handler that runs meanwhile needs the mutex to add its
    // change.
    Settle();
    const std::scoped_lock lock(mutex_);
    return std::exchange(changes_, {});
}

// The count runs on from the start and is not reset by reading, unlike the list of changes.
int TestData::SynchronizationRequests() {
    Settle();
    return synchronizationRequests_;
}

void TestData::Settle() {
    // One turn reaches what is already queued; each further one reaches what the turn before it
    // queued.
    for (int turn = 0; turn < 4; ++turn)
        Js.OnScriptThread([] {});
}

void TestData::PublishModule() {
    // The interfaces are registered before the script loads, because its first line requires the
    // module. `load` gives undefined when the query returns an empty list, and `uidsOf` turns null
    // into an empty text and two objects into "o1 o2".
    Await(Js->RegisterInterfacesAsync(manager_));
    Js.Load(R"(
        var data = require("data/v1");
        var load = async (type, uid) => (await data.queryBusinessObjectsByTypeAndUidsAsync(type, [uid]))[0];
        var all = type => data.queryBusinessObjectsByTypeAsync(type);
        var uidsOf = objects => (objects ?? []).map(object => object.$uid).join(" ");
    )");
}

} // namespace Korvid
