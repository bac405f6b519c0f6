#include "packages/ZerosArchive.h"

#include <zlib.h>

namespace Korvid {
namespace {

constexpr qint64 ChunkSize = 1 << 20;

/// `size` zero bytes as raw deflate blocks that refer to nothing before them, so that copies may follow each other.
QByteArray DeflatedZeros(qint64 size) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray input(size, '\0');
    QByteArray output(deflateBound(&stream, uLong(size)) + 16, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = uInt(size);
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    deflate(&stream, Z_FULL_FLUSH);
    output.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return output;
}

uLong CrcOfZeros(qint64 size) {
    const QByteArray zeros(size, '\0');
    return crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()), uInt(size));
}

void Append(QByteArray& bytes, quint32 value, int width) {
    for (int shift = 0; shift < width * 8; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

struct Written {
    quint32 Crc = 0;
    quint32 CompressedSize = 0;
    quint32 Offset = 0;
};

qint64 DeclaredSize(const ZerosEntry& entry) {
    return entry.DeclaredSize < 0 ? entry.Size : entry.DeclaredSize;
}

bool IsZip64(const ZerosEntry& entry) {
    return DeclaredSize(entry) >= 0xFFFFFFFF;
}

/// The ZIP64 field that holds a size beyond 32 bits, which the headers then give as 0xFFFFFFFF.
QByteArray Extra(const ZerosEntry& entry) {
    QByteArray extra;
    if (!IsZip64(entry))
        return extra;
    Append(extra, 0x0001, 2);
    Append(extra, 8, 2);
    const auto size = quint64(DeclaredSize(entry));
    Append(extra, quint32(size), 4);
    Append(extra, quint32(size >> 32), 4);
    return extra;
}

/// The fields from "version needed" to the extra field's length, alike in the local and the central header.
QByteArray Fields(const ZerosEntry& entry, const Written& written) {
    QByteArray fields;
    Append(fields, IsZip64(entry) ? 45 : 20, 2); // version needed
    Append(fields, 0, 2);                        // flags
    Append(fields, 8, 2);                        // deflate
    Append(fields, 0, 2);                        // time
    Append(fields, 0x21, 2);                     // 1980-01-01
    Append(fields, written.Crc, 4);
    Append(fields, written.CompressedSize, 4);
    Append(fields, IsZip64(entry) ? 0xFFFFFFFF : quint32(DeclaredSize(entry)), 4);
    Append(fields, quint32(entry.Name.toUtf8().size()), 2);
    Append(fields, quint32(Extra(entry).size()), 2);
    return fields;
}

} // namespace

QByteArray ZerosArchive(const QList<ZerosEntry>& entries) {
    const QByteArray chunk = DeflatedZeros(ChunkSize);
    const uLong chunkCrc = CrcOfZeros(ChunkSize);
    QByteArray archive;
    QList<Written> written;
    for (const ZerosEntry& entry : entries) {
        Written item{.Offset = quint32(archive.size())};
        QByteArray data;
        uLong crc = crc32(0, nullptr, 0);
        for (qint64 done = 0; done < entry.Size; done += ChunkSize) {
            const qint64 part = std::min(ChunkSize, entry.Size - done);
            data += part == ChunkSize ? chunk : DeflatedZeros(part);
            crc = crc32_combine64(crc, part == ChunkSize ? chunkCrc : CrcOfZeros(part), part);
        }
        data += QByteArray("\x03\x00", 2); // the final, empty block
        item.Crc = quint32(crc) ^ (entry.WrongChecksum ? 1 : 0);
        item.CompressedSize = quint32(data.size());
        Append(archive, 0x04034b50, 4);
        archive += Fields(entry, item) + entry.Name.toUtf8() + Extra(entry) + data;
        written.append(item);
    }
    const quint32 directoryOffset = quint32(archive.size());
    for (qsizetype index = 0; index < entries.size(); ++index) {
        Append(archive, 0x02014b50, 4);
        Append(archive, 20, 2); // version made by
        archive += Fields(entries[index], written[index]);
        Append(archive, 0, 2); // comment
        Append(archive, 0, 2); // disk
        Append(archive, 0, 2); // internal attributes
        Append(archive, 0, 4); // external attributes
        Append(archive, written[index].Offset, 4);
        archive += entries[index].Name.toUtf8() + Extra(entries[index]);
    }
    const quint32 directorySize = quint32(archive.size()) - directoryOffset;
    Append(archive, 0x06054b50, 4);
    Append(archive, 0, 4); // disks
    Append(archive, quint32(entries.size()), 2);
    Append(archive, quint32(entries.size()), 2);
    Append(archive, directorySize, 4);
    Append(archive, directoryOffset, 4);
    Append(archive, 0, 2); // comment
    return archive;
}

} // namespace Korvid
