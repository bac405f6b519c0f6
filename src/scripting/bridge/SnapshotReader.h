#pragma once

#include "scripting/objects/FromScript.h"
#include "scripting/runtime/ProtectedValues.h"
#include "scripting/runtime/ScriptRuntime.h"

namespace Korvid {

class EngineLink;

/// Builds a tree of snapshots from what `serializeObject` of values.js wrote. Script thread.
///
/// The writer runs among the package's scripts, so every length, count and index is checked against what was
/// written, and a damaged copy fails as such.
class SnapshotReader {
public:
    SnapshotReader(ScriptRuntime& runtime, const std::shared_ptr<EngineLink>& link, JSValueRef serialized);

    Value Read();

private:
    double Next();
    unsigned NextIndex();
    /// A count of entries, each of which takes at least `entryWidth` numbers of what is left of the tape.
    unsigned NextCount(unsigned entryWidth);
    const QString& TextAt(unsigned index) const;
    /// Where the value being read lies, for the messages that name it.
    QString Place() const;
    Value ReadArray();
    Value ReadObject();
    /// What the last null or undefined read stands for, where it was more: the NaN or infinity that JSON writes as
    /// null, or the marker of an omitted symbol or invalid Date.
    Value written_;

    ScriptRuntime& runtime_;
    ProtectedValues serialized_;
    std::span<const double> tape_;
    std::vector<QString> texts_;
    JsObjectPtr originals_;
    /// A member's name, or an item's index, for each object or array being read.
    struct Step {
        const QString* Name = nullptr;
        unsigned Index = 0;
    };
    std::vector<Step> path_;
};

} // namespace Korvid
