#include "platform/emv/BerSplitter.h"

#include "framework/errors/Exception.h"

namespace Korvid::SmartCardReaderLib {

namespace {

uint8_t ByteAt(QByteArrayView bytes, qsizetype index, const char* what) {
    if (index >= bytes.size())
        throw Quillmark::ArgumentOutOfRangeException(u"toSplit"_s, QString::fromLatin1(what));
    return static_cast<uint8_t>(bytes[index]);
}

} // namespace

std::pair<uint32_t, uint8_t> BerSplitter::DecodeTag(QByteArrayView toSplit) {
    const uint8_t first = ByteAt(toSplit, 0, "The data ends before the tag.");
    if ((first & 0x1F) != 0x1F)
        return {first, 1};
    uint32_t number = first;
    qsizetype count = 1;
    uint8_t next = 0;
    do {
        // A hostile card could send any number of continuation bytes; no real identifier has more than a few.
        if (count == 255)
            throw Quillmark::ArgumentOutOfRangeException(u"toSplit"_s, u"The tag is longer than 255 bytes."_s);
        next = ByteAt(toSplit, count, "The data ends inside a tag.");
        number = (number << 8) | next;
        ++count;
    } while ((next & 0x80) != 0);
    return {number, static_cast<uint8_t>(count)};
}

std::pair<int32_t, uint8_t> BerSplitter::DecodeSize(QByteArrayView toSplit) {
    const uint8_t first = ByteAt(toSplit, 0, "The data ends before the length.");
    if (first == 0x80)
        return {-1, 1};
    if (first < 0x80)
        return {first, 1};
    const int count = first & 0x7F;
    uint32_t length = 0;
    for (int i = 1; i <= count; ++i)
        length = (length << 8) + ByteAt(toSplit, i, "The data ends inside a length.");
    return {static_cast<int32_t>(length), static_cast<uint8_t>(count + 1)};
}

BerSplitter::BerSplitter(QByteArrayView toSplit) {
    qsizetype position = 0;
    while (position < toSplit.size() && toSplit[position] != 0) {
        const auto [number, tagBytes] = DecodeTag(toSplit.sliced(position));
        const auto [length, lengthBytes] = DecodeSize(toSplit.sliced(position + tagBytes));
        if (length < 0)
            return;
        const qsizetype valueStart = position + tagBytes + lengthBytes;
        // A value that runs past the input is cut off: the tag is dropped, and nothing is allocated for it.
        if (length > toSplit.size() - valueStart)
            return;
        Tags.push_back(std::make_shared<Tag>(number, toSplit.sliced(valueStart, length).toByteArray()));
        position = valueStart + length;
    }
}

} // namespace Korvid::SmartCardReaderLib
