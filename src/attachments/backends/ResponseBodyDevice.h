#pragma once

#include "framework/tasks/Executor.h"
#include "platform/http/HttpBody.h"

#include <QIODevice>

#include <atomic>
#include <functional>

namespace Korvid {

/// Reads a streamed answer for a writer that wants a device, on a worker thread, which blocks for each piece. A
/// failure of a read ends the device's content early; Failure() then holds it. A body longer than its limit fails
/// the read that would go beyond it, so that not a byte more reaches the writer.
class ResponseBodyDevice final : public QIODevice {
public:
    /// `progress` hears the bytes read so far, on the reading thread.
    ResponseBodyDevice(std::shared_ptr<HttpBody> body, CancellationToken token, std::function<void(qint64)> progress,
                       std::optional<qint64> limit = std::nullopt);

    bool isSequential() const override { return true; }
    bool atEnd() const override { return hasEnded_ && offset_ == piece_.size(); }
    qint64 bytesAvailable() const override { return piece_.size() - offset_ + QIODevice::bytesAvailable(); }

    std::exception_ptr Failure() const { return failure_; }
    qint64 BytesRead() const { return total_; }
    /// Whether the body went on beyond its limit.
    bool IsOverLimit() const { return isOverLimit_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::shared_ptr<HttpBody> body_;
    const CancellationToken token_;
    const std::function<void(qint64)> progress_;
    const std::optional<qint64> limit_;
    QByteArray piece_;
    qsizetype offset_ = 0;
    qint64 total_ = 0;
    bool hasEnded_ = false;
    bool isOverLimit_ = false;
    std::exception_ptr failure_;
};

/// Hands the latest count of a transfer to the thread that created it, without queueing one call per piece. Any
/// thread may report.
class ProgressRelay : public std::enable_shared_from_this<ProgressRelay> {
public:
    explicit ProgressRelay(std::function<void(qint64)> handler);

    void Report(qint64 transferred);

private:
    const std::function<void(qint64)> handler_;
    const std::shared_ptr<Executor> owner_;
    std::atomic<qint64> latest_ = 0;
    std::atomic<bool> isQueued_ = false;
};

} // namespace Korvid
