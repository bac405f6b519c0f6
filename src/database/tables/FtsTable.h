#pragma once

#include <QString>
#include <QStringList>

namespace Korvid {

struct Table;

/// The SQL of a business-object table's full-text index. A plain value, usable from any thread.
///
/// The index holds trigrams, so it finds any part of three or more characters, and reads the text itself from the
/// table.
class FtsTable {
public:
    explicit FtsTable(const Table& content);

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
