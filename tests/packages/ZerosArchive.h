#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Korvid {

/// An entry of nothing but zero bytes, which may claim another size than it holds.
struct ZerosEntry {
    QString Name;
    qint64 Size = 0;
    /// What its headers say it unpacks to; its size unless given.
    qint64 DeclaredSize = -1;
};

/// A ZIP archive of such entries, compressed to about a thousandth of their size without ever holding them: a small
/// download that unpacks to gigabytes.
QByteArray ZerosArchive(const QList<ZerosEntry>& entries);

} // namespace Korvid
