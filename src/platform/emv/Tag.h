#pragma once

#include "framework/support/Prelude.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvid::SmartCardReaderLib {

class Tag;
using TagPtr = std::shared_ptr<Tag>;
using TagVector = std::vector<TagPtr>;

/// One BER-TLV data object read from a card, with the objects nested in its value. Plain data: one card read builds a
/// tree and hands it on when it has finished, so it has no thread of its own.
class Tag {
public:
    Tag() = default;
    Tag(uint32_t tagNumber, QByteArray data, uint32_t parent = 0, TagVector tags = {})
        : TagNumber(tagNumber), Data(std::move(data)), Parent(parent), Tags(std::move(tags)) {}
    virtual ~Tag() = default;

    /// The identifier bytes as they stand in the data, read as one big-endian number (9F 38 is 0x9F38).
    uint32_t TagNumber = 0;
    QByteArray Data;
    /// The number of the enclosing template or data object list; 0 at the top level of an answer.
    uint32_t Parent = 0;
    /// The card application under which the object was read, in the reader's text form.
    QString CorrespondingApplicationIdentifier;
    TagVector Tags;

    /// The constructed bit of the first identifier byte.
    bool IsConstructed() const { return TagNumber <= 0xFF ? (TagNumber & 0x20) != 0 : (TagNumber & 0x2000) != 0; }

    /// Every tag with that number among `availableTags` and below them, depth first, the matches inside a tag before
    /// the tag itself. Descends only into the tags that the dictionary counts as templates.
    static TagVector SearchTag(const TagVector& availableTags, uint32_t tagNumberToFind);
};

} // namespace Korvid::SmartCardReaderLib
