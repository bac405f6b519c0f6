#pragma once

#include "scripting/objects/FromScript.h"
#include "scripting/runtime/ProtectedValues.h"
#include "scripting/runtime/ScriptRuntime.h"

namespace Korvid {

class EngineLink;

/// Builds a tree of snapshots from what `serializeObject` of values.js wrote. Script thread.
class SnapshotReader {
public:
    SnapshotReader(ScriptRuntime& runtime, const std::shared_ptr<EngineLink>& link, JSValueRef serialized);

    Value Read();

private:
    double Next();
    unsigned NextIndex();
    const QString& TextAt(unsigned index) const { return texts_.at(index); }
    Value ReadArray();
    Value ReadObject();

    ScriptRuntime& runtime_;
    ProtectedValues serialized_;
    std::span<const double> tape_;
    std::vector<QString> texts_;
    JsObjectPtr originals_;
};

} // namespace Korvid
