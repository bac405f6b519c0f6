#pragma once

#include "platform/emv/Tag.h"

#include <QByteArrayView>

#include <utility>

namespace Korvid::SmartCardReaderLib {

/// Cuts concatenated BER-TLV data objects into top-level tags, without looking into their values. Any thread.
class BerSplitter {
public:
    /// Splits at once. A zero byte where an identifier would begin, an indefinite length or a value that runs past the
    /// end of the input ends the split quietly, keeping the tags before it; an identifier or length cut short throws an
    /// ArgumentOutOfRangeException.
    explicit BerSplitter(QByteArrayView toSplit);

    TagVector Tags;

    /// The tag number and the count of identifier bytes at the start of `toSplit`.
    static std::pair<uint32_t, uint8_t> DecodeTag(QByteArrayView toSplit);
    /// The length (-1 for the indefinite form) and the count of length bytes at the start of `toSplit`.
    static std::pair<int32_t, uint8_t> DecodeSize(QByteArrayView toSplit);
};

} // namespace Korvid::SmartCardReaderLib
