/*
 * Computes CRC-32 checksums through zlib, of bytes in memory or of a stream read block by block.
 */
#include "foundation/utilities/Crc32.h"

#include "framework/contracts/Conversion.h"
#include "framework/errors/Exception.h"

#include <QIODevice>

#include <zlib.h>

namespace Korvid::Crc32 {

namespace {

// zlib carries on from the checksum so far, so feeding blocks in turn gives the same result as one
// call over all of them. A new calculation starts from 0.
quint32 Continue(quint32 checksum, QByteArrayView bytes) {
    return quint32(crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size())));
}

} // namespace

quint32 Compute(QByteArrayView bytes) {
    return Continue(0, bytes);
}

QByteArray ComputeHash(QByteArrayView bytes) {
    return Conversion::ToByteArray(Compute(bytes));
}

QByteArray ComputeHash(QIODevice& stream) {
    quint32 checksum = 0;
    char block[16384];
    qint64 size = 0;
    while ((size = stream.read(block, sizeof block)) > 0)
        checksum = Continue(checksum, {block, size});
    // A failed read also ends the loop, and without this test it would pass for the end of the
    // stream.
    if (size < 0)
        throw IOException(stream.errorString());
    return Conversion::ToByteArray(checksum);
}

} // namespace Korvid::Crc32
