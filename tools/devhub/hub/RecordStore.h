#pragma once

#include "devhub/hub/Record.h"
#include "devhub/seed/Seed.h"

#include <QMap>

namespace DevHub {

/// The hub's records: the seed, which is computed when it is read, and the changes made since. A value: a copy is a
/// cheap snapshot that another thread may read.
class RecordStore {
public:
    enum class Presence { Present, Deleted, OutOfScope };

    struct Change {
        Record Content;
        Presence State = Presence::Present;
        qint64 Version = 0;
    };

    explicit RecordStore(Seed seed);

    /// Not a record that is deleted or out of scope.
    std::optional<Record> Find(const QString& type, const QString& uid) const;
    QList<Record> All(const QString& type) const;
    void Put(Record record, Presence state = Presence::Present);

    const Seed& Seeded() const { return seed_; }
    /// The last change of each changed record, by uid.
    QMap<QString, Change> ChangesOf(const QString& type) const { return changes_.value(type); }

    /// The high-water mark of this state.
    QString Mark() const;
    /// Nothing for a mark that this store cannot have given out.
    std::optional<qint64> VersionOf(const QString& mark) const;
    void InvalidateMarks();

    QJsonObject Save() const;
    /// The changes are kept in any case, the marks only if the seed is still the same.
    void Restore(const QJsonObject& saved);

private:
    Seed seed_;
    QMap<QString, QMap<QString, Change>> changes_;
    QString epoch_;
    qint64 version_ = 0;
};

} // namespace DevHub
