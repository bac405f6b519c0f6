#pragma once

#include "framework/support/Format.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace Korvid {

/// Where a child of the responsive grid goes in one width class: its first column (from 0), the number of columns
/// it covers, and its rank in the placement order.
struct ElementPositioning {
    Q_GADGET
    QML_VALUE_TYPE(elementPositioning)
    Q_PROPERTY(int columnIndex MEMBER ColumnIndex CONSTANT)
    Q_PROPERTY(int columnSpan MEMBER ColumnSpan CONSTANT)
    Q_PROPERTY(int sortingIndex MEMBER SortingIndex CONSTANT)

public:
    int ColumnIndex = 0;
    int ColumnSpan = 1;
    int SortingIndex = 0;

    QString ToString() const {
        return Format("ElementPositioning: {{ColumnIndex={}, ColumnSpan={}, SortingIndex={} }}", ColumnIndex,
                      ColumnSpan, SortingIndex);
    }
    friend bool operator==(const ElementPositioning&, const ElementPositioning&) = default;
};

/// Wraps like 32-bit arithmetic, so that equal positionings hash alike wherever they are stored.
inline size_t qHash(const ElementPositioning& positioning, size_t seed = 0) {
    const auto mix = [](uint32_t hash, int value) { return hash * 397u ^ static_cast<uint32_t>(value); };
    const uint32_t hash =
        mix(mix(static_cast<uint32_t>(positioning.ColumnIndex), positioning.ColumnSpan), positioning.SortingIndex);
    return static_cast<size_t>(static_cast<int32_t>(hash)) ^ seed;
}

} // namespace Korvid
