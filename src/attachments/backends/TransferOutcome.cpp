/*
 * Puts the outcome of a transfer into words, leaving out the status or the detail when there is
 * none.
 */
#include "attachments/backends/TransferOutcome.h"

#include "foundation/values/ValueExcerpt.h"

namespace Korvid {

QString ToString(TransferResult result) {
    // Indexed by the enum's value, so the order must stay that of TransferResult; a value beyond
    // the table, such as 7, comes out as its number.
    static constexpr const char* Names[] = {"Success",  "Unauthorized", "FileNotFound",   "Error",
                                            "Canceled", "BadRequest",   "MemoryException"};
    const auto index = std::size_t(result);
    return index < std::size(Names) ? QString::fromLatin1(Names[index]) : QString::number(int(result));
}

QString TransferOutcome::Cause() const {
    QString cause = ToString(Kind);
    if (HttpStatus)
        cause += u", HTTP "_s + QString::number(*HttpStatus);
    if (!Detail.isEmpty())
        cause += u": "_s + Excerpt(Detail);
    return cause;
}

} // namespace Korvid
