#pragma once

#include "platform/emv/Tag.h"

#include <optional>

namespace Korvid::SmartCardReaderLib {

/// How a value is rendered as text.
enum class ConversionType : int32_t {
    ByteArray = 0,
    BcdToString = 1,
    RawString = 2,
    Date = 3,
    DecimalNumber = 4,
    Time = 5
};

/// Who supplies a data element; the values are bits.
enum class Source : int32_t { Icc = 1, Terminal = 2, Issuer = 4, TerminalAndIssuer = Terminal | Issuer };

/// A dictionary entry, or a card tag seen through its entry so that its value renders as text.
class TagDetails : public Tag {
public:
    TagDetails() = default;
    /// A view of a card tag that shares its value and children; takes the flags and the format from its entry.
    explicit TagDetails(const Tag& tag);

    std::optional<std::vector<uint16_t>> TagTemplateParent;
    bool IsTemplate = false;
    bool IsDol = false;
    QString Description;
    ConversionType Decoder = ConversionType::ByteArray;
    Source Source{};

    /// The value as the decoder renders it; a date or time of fewer than three bytes throws ArgumentOutOfRange.
    QString ToString() const;
};

/// The fixed dictionary of the data elements that the library knows, in table order. Created on first use, then
/// only read, from any thread.
class TagList {
public:
    static const std::vector<TagDetails>& Tags();
};

/// Hexadecimal pairs joined by hyphens: A0-00-00-00-04-10-10, the text form of an application's identifier.
QString HyphenatedHex(const QByteArray& bytes);

} // namespace Korvid::SmartCardReaderLib
