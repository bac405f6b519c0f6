#pragma once

#include <QByteArray>

class QIODevice;

/// The CRC-32 of zlib and ZIP.
namespace Korvid::Crc32 {

quint32 Compute(QByteArrayView bytes);

/// The checksum as four bytes, the most significant first.
QByteArray ComputeHash(QByteArrayView bytes);
/// Reads the stream to its end.
QByteArray ComputeHash(QIODevice& stream);

} // namespace Korvid::Crc32
