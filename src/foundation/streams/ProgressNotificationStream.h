#pragma once

#include "foundation/streams/CountingStream.h"

#include <functional>

namespace Korvid {

/// Reports the running total after every read, write and seek, on the thread that does it.
class ProgressNotificationStream final : public CountingStream {
public:
    ProgressNotificationStream(std::unique_ptr<QIODevice> stream, std::function<void(qint64 total)> progressHandler)
        : CountingStream(std::move(stream), ReadWrite), progressHandler_(std::move(progressHandler)) {}

    void SetBytesTransferred(qint64 count) override {
        CountingStream::SetBytesTransferred(count);
        progressHandler_(count);
    }

private:
    std::function<void(qint64)> progressHandler_;
};

} // namespace Korvid
