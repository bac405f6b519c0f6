#pragma once

#include "framework/support/Format.h"

#include <QStringList>

/// Collections as text for log messages. Their items are anything that `Format` takes.
namespace Korvid::LoggingUtilities {

inline QString ListToString(const QStringList& texts) {
    return texts.isEmpty() ? u"null or empty"_s : texts.join(u", ");
}

/// "a, b"
template <class Range>
QString ListToString(const Range& values) {
    QStringList texts;
    for (const auto& value : values)
        texts.append(Format("{}", value));
    return ListToString(texts);
}

/// "[a: 1], [b: 2]", for a range of pairs; pass `asKeyValueRange()` of a Qt map.
template <class Map>
QString DictionaryToString(const Map& map) {
    QStringList texts;
    for (const auto& [key, value] : map)
        texts.append(Format("[{}: {}]", key, value));
    return ListToString(texts);
}

} // namespace Korvid::LoggingUtilities
