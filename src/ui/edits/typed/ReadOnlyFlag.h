#pragma once

#include "scripting/objects/FromScript.h"

namespace Korvid {

/// An edit's "readOnly" as every edit reads it: only `true` makes the edit read-only. A value of another kind, such as
/// the text 'yes', counts as not read-only with a warning in the log, and never costs the edit its update. Read it
/// among the other properties, as in `GetProperties("readOnly", readOnly, ...)`.
struct ReadOnlyFlag {
    bool IsSet = false;

    /// The same reading for a flag that an option object holds, named in the warning.
    static bool Of(const Value& value, const QString& name);
};

template <>
struct ScriptType<ReadOnlyFlag> {
    static constexpr ScriptTypeInfo Info{.PlainName = "Boolean"};
    static bool Read(const Value& value, ReadOnlyFlag& result) {
        result.IsSet = ReadOnlyFlag::Of(value, QStringLiteral("readOnly"));
        return true;
    }
};

} // namespace Korvid
