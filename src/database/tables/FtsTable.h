#pragma once

#include <QString>
#include <QStringList>

namespace Korvid {

class BusinessModel;
struct Table;

/// The SQL of a business-object table's full-text index. A plain value, usable from any thread.
///
/// The index holds trigrams, so it finds any part of three or more characters, and reads the text itself from the
/// table.
class FtsTable {
public:
    /// The index of one of the model's tables. Its name is unique among the model's tables and indices.
    FtsTable(const Table& content, const BusinessModel& model);

    /// A table without text columns has no index, and none of the statements below apply to it.
    bool Exists() const { return !columns_.isEmpty(); }
    const QString& Name() const { return name_; }

    QString CreateStatement() const;
    QString RebuildStatement() const;
    QStringList CreateTriggerStatements() const;
    QStringList DropTriggerStatements() const;

private:
    QString TriggerName(const char* suffix) const;
    QString ValuesOf(const QString& row) const;

    QString contentName_;
    QString name_;
    QStringList columns_;
};

} // namespace Korvid
