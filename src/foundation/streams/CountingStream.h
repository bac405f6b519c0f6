#pragma once

#include <QIODevice>

#include <memory>

namespace Korvid {

/// A stream that owns another, which is open already, and counts the bytes that pass. Used by one thread at a time.
class CountingStream : public QIODevice {
public:
    /// After a seek, this is the new position.
    qint64 BytesTransferred() const { return bytesTransferred_; }
    void AddBytesTransferred(qint64 count) { SetBytesTransferred(bytesTransferred_ + count); }
    virtual void SetBytesTransferred(qint64 count) { bytesTransferred_ = count; }

    bool isSequential() const override { return stream_->isSequential(); }
    /// 0 once closed.
    qint64 size() const override;
    qint64 bytesAvailable() const override;
    bool seek(qint64 position) override;
    void close() override;

protected:
    /// Opens with those modes of `stream` that are among `allowed`.
    CountingStream(std::unique_ptr<QIODevice> stream, OpenMode allowed);

    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 Counted(qint64 transferred);

    std::unique_ptr<QIODevice> stream_;
    qint64 bytesTransferred_ = 0;
};

} // namespace Korvid
