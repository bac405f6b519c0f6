/*
 * Turns enumerators into their names by using the value as an index into an array.
 */
#include "database/attachments/AttachmentHandlerRecord.h"

#include <array>

namespace Korvid {

QString NameOf(AttachmentHandlerRecord::StatusTypes status) {
    // Must keep the order of the enumerators: `Remote` is 3 and finds the fourth entry. `at`
    // throws beyond the end.
    static constexpr std::array Names{"Pending", "Synchronizing", "Finished", "Remote", "Error", "WithoutData"};
    return QString::fromLatin1(Names.at(size_t(status)));
}

QString NameOf(AttachmentHandlerRecord::DirectionTypes direction) {
    static constexpr std::array Names{"Download", "Upload"};
    return QString::fromLatin1(Names.at(size_t(direction)));
}

QString NameOf(AttachmentHandlerRecord::ErrorTypes error) {
    static constexpr std::array Names{"Permanent", "Temporary"};
    return QString::fromLatin1(Names.at(size_t(error)));
}

} // namespace Korvid
