/*
 * Lays a map of changes over a seed that is computed on demand, so memory grows only with the
 * changed records. Every change takes the next number of one counter, and a mark joins that number
 * to a random epoch. A reader who brings a mark back gets its number only while the epoch still
 * matches.
 */
#include "devhub/hub/RecordStore.h"

#include <QJsonArray>
#include <QUuid>

namespace DevHub {

RecordStore::RecordStore(Seed seed) : seed_(seed) {
    InvalidateMarks();
}

std::optional<Record> RecordStore::Find(const QString& type, const QString& uid) const {
    const auto changes = ChangesOf(type);
    // A change hides the seeded record even when it is a deletion, so the search must end here.
    if (const auto change = changes.find(uid); change != changes.end())
        return change->State == Presence::Present ? std::optional(change->Content) : std::nullopt;
    if (const auto index = seed_.IndexOf(type, uid))
        return seed_.At(type, *index);
    return std::nullopt;
}

QList<Record> RecordStore::All(const QString& type) const {
    QList<Record> records;
    const auto changes = ChangesOf(type);
    for (int index = 0; index < seed_.Count(type.toStdString()); ++index) {
        if (Record record = seed_.At(type, index); !changes.contains(record.Uid))
            records << std::move(record);
    }
    for (const Change& change : changes) {
        if (change.State == Presence::Present)
            records << change.Content;
    }
    // Sorts uids as text: "Order-10" comes before "Order-2".
    std::ranges::sort(records, {}, &Record::Uid);
    return records;
}

void RecordStore::Put(Record record, Presence state) {
    // Both keys are read before the next line moves the record away. A second change to a record
    // replaces the first.
    Change& change = changes_[record.Type][record.Uid];
    change = {std::move(record), state, ++version_};
}

QString RecordStore::Mark() const {
    return epoch_ + u':' + QString::number(version_);
}

std::optional<qint64> RecordStore::VersionOf(const QString& mark) const {
    bool isNumber = false;
    const qint64 version = mark.section(u':', 1).toLongLong(&isNumber);
    if (!isNumber || mark.section(u':', 0, 0) != epoch_ || version > version_)
        return std::nullopt;
    return version;
}

void RecordStore::InvalidateMarks() {
    // The counter runs on; the new epoch alone makes VersionOf refuse earlier marks.
    epoch_ = QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QJsonObject RecordStore::Save() const {
    QJsonArray changes;
    for (const auto& ofType : changes_) {
        for (const auto& [record, state, version] : ofType) {
            changes << QJsonObject{{"type", record.Type},       {"uid", record.Uid},   {"fields", record.Fields},
                                   {"lookups", record.Lookups}, {"state", int(state)}, {"version", version}};
        }
    }
    // The counter is not saved: the latest change always carries its value, so Restore finds it as
    // the highest version.
    return {{"seed", seed_.Fingerprint()}, {"epoch", epoch_}, {"changes", changes}};
}

void RecordStore::Restore(const QJsonObject& saved) {
    // With another seed the epoch from the constructor stays, and marks given out before the save
    // are refused.
    if (saved["seed"] == seed_.Fingerprint())
        epoch_ = saved["epoch"].toString();
    for (const QJsonValue change : saved["changes"].toArray()) {
        const Record record{change["type"].toString(), change["uid"].toString(), change["fields"].toObject(),
                            change["lookups"].toObject()};
        const qint64 version = change["version"].toInteger();
        changes_[record.Type][record.Uid] = {record, Presence(change["state"].toInt()), version};
        version_ = std::max(version_, version);
    }
}

} // namespace DevHub
