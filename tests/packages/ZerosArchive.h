#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Korvid {

/// An entry of nothing but zero bytes, which may claim another size than it holds.
struct ZerosEntry {
    QString Name;
    qint64 Size = 0;
    /// What its headers say it unpacks to; its size unless given. Beyond 32 bits it is given as ZIP64.
    qint64 DeclaredSize = -1;
    /// Whether its checksum is wrong, so that any read of it fails.
    bool WrongChecksum = false;
};

/// A ZIP archive of such entries, compressed to about a thousandth of their size without ever holding them: a small
/// download that unpacks to gigabytes.
QByteArray ZerosArchive(const QList<ZerosEntry>& entries);

} // namespace Korvid
