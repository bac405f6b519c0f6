#pragma once

#include <QString>

#include <cstdint>

namespace Korvid {

/// One smart-card reader as the last listing found it. The target id names it in card events and commands.
struct CardReaderInfo {
    QString Id;
    QString Name;
    uint8_t TargetId = 0;

    bool operator==(const CardReaderInfo&) const = default;
};

} // namespace Korvid
