/*
 * Passes reads, writes and seeks on to the owned stream, and adds up in Counted what that stream
 * reports as transferred.
 */
#include "foundation/streams/CountingStream.h"

namespace Korvid {

CountingStream::CountingStream(std::unique_ptr<QIODevice> stream, OpenMode allowed) : stream_(std::move(stream)) {
    // Unbuffered, or the count would run ahead of what the reader has taken.
    QIODevice::open((stream_->openMode() & allowed) | Unbuffered);
    // Takes over the position of the inner stream but leaves the count alone: a stream handed over
    // at position 100 starts with pos() 100 and a count of 0.
    if (!stream_->isSequential())
        QIODevice::seek(stream_->pos());
    connect(stream_.get(), &QIODevice::readyRead, this, &QIODevice::readyRead);
    connect(stream_.get(), &QIODevice::readChannelFinished, this, &QIODevice::readChannelFinished);
}

qint64 CountingStream::size() const {
    return isOpen() ? stream_->size() : 0;
}

qint64 CountingStream::bytesAvailable() const {
    // For a random-access stream the base class already works this out from size and position;
    // adding the inner value would count it twice.
    return QIODevice::bytesAvailable() + (isOpen() && isSequential() ? stream_->bytesAvailable() : 0);
}

bool CountingStream::seek(qint64 position) {
    if (!isOpen() || !stream_->seek(position) || !QIODevice::seek(position))
        return false;
    SetBytesTransferred(position);
    return true;
}

void CountingStream::close() {
    QIODevice::close();
    stream_->close();
}

qint64 CountingStream::readData(char* data, qint64 maxSize) {
    return Counted(stream_->read(data, maxSize));
}

qint64 CountingStream::writeData(const char* data, qint64 size) {
    return Counted(stream_->write(data, size));
}

qint64 CountingStream::Counted(qint64 transferred) {
    // A negative result is an error: it leaves the count as it is and goes to the caller with the
    // inner stream's message.
    if (transferred < 0)
        setErrorString(stream_->errorString());
    else
        AddBytesTransferred(transferred);
    return transferred;
}

} // namespace Korvid
