#pragma once

#include <QByteArrayList>
#include <QStringList>

namespace Korvid {

class BusinessModel;

/// The least that makes hub-data answers searchable in the empty tables at `databasePath`: it parses them, inserts
/// their values unconverted and runs `indexStatements`, all in one transaction. Gives the number of rows.
int ImportAsFloor(const QString& databasePath, const BusinessModel& model, const QByteArrayList& answers,
                  const QStringList& indexStatements);

} // namespace Korvid
