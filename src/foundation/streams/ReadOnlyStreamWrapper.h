#pragma once

#include "foundation/streams/CountingStream.h"

namespace Korvid {

/// Hands a stream to a reader that must not write to it and may still ask after it was closed. Used by one thread at a
/// time.
class ReadOnlyStreamWrapper final : public CountingStream {
public:
    explicit ReadOnlyStreamWrapper(std::unique_ptr<QIODevice> stream) : CountingStream(std::move(stream), ReadOnly) {}
};

} // namespace Korvid
