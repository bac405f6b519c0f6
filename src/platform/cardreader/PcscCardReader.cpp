/*
 * Offers a single reader by running the many-reader class with a filter on one id and passing its
 * card events on without the target id. A start creates that filtered object and a stop gives it
 * up; `reader_` being set is what marks a reader as watched, and transmitting depends on it.
 */
#include "platform/cardreader/PcscCardReader.h"

#include "framework/errors/Exception.h"
#include "platform/cardreader/PcscCardReaders.h"

namespace Korvid {

/// The readers of the service, of which only the one chosen is listed.
class PcscCardReader::OneReader final : public PcscCardReaders {
public:
    // The filter also gives the remaining reader the target id 0, on which TransmitAsync relies.
    explicit OneReader(QString deviceId) : PcscCardReaders(std::move(deviceId)) {}
};

PcscCardReader::PcscCardReader() = default;

// Members go in reverse order, so the subscriptions, whose handlers use `this`, end before the
// reader is released.
PcscCardReader::~PcscCardReader() = default;

Task<std::vector<QString>> PcscCardReader::GetCardReadersAsync() {
    // A separate, unfiltered object, so listing leaves a watched reader alone.
    const auto readers = std::make_shared<PcscCardReaders>();
    co_await readers->InitAsync();
    std::vector<QString> ids;
    for (const CardReaderInfo& reader : readers->ReadersInfo())
        ids.push_back(reader.Id);
    co_return ids;
}

Task<> PcscCardReader::StartCardReaderAsync(QString deviceId) {
    if (reader_)
        co_return;
    if (deviceId.isEmpty())
        throw Exception(u"device id not supplied"_s);
    const std::shared_ptr<PcscCardReaders> reader = std::make_shared<OneReader>(deviceId);
    // Set before the first wait, so that a second start while this one runs does nothing.
    reader_ = reader;
    // Subscribed before the start, as a card already in the reader is reported as inserted once
    // watching begins.
    subscriptions_.push_back(reader->CardPutInField.Subscribe([this] { CardPutInField.Raise(); }));
    subscriptions_.push_back(reader->CardRemovedFromField.Subscribe([this] { CardRemovedFromField.Raise(); }));
    std::exception_ptr failure;
    try {
        co_await reader->InitAsync();
        // Must be caught here: StartAllCardReaderAsync accepts an empty list and would wait for a
        // reader to come.
        if (reader->ReadersInfo().empty())
            throw IOException(u"There is no card reader "_s + deviceId + u'.');
        co_await reader->StartAllCardReaderAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        subscriptions_.clear();
        // Without this reset, later starts would return at once as if a reader were watched.
        reader_.reset();
        std::rethrow_exception(failure);
    }
}

Task<> PcscCardReader::StopCardReaderAsync() {
    // Emptied before the wait, so a stop that fails still leaves the way free for a new start.
    const std::shared_ptr<PcscCardReaders> reader = std::exchange(reader_, nullptr);
    subscriptions_.clear();
    if (reader)
        co_await reader->StopAllCardReaderAsync();
}

Task<QByteArray> PcscCardReader::TransmitAsync(QByteArray inputData) {
    // The failure travels in the task, so the caller meets it when awaiting, like a transmission
    // error.
    if (!reader_)
        return Task<QByteArray>::FromException(
            std::make_exception_ptr(InvalidOperationException(u"No card reader is watched."_s)));
    return reader_->TransmitAsync(0, std::move(inputData));
}

} // namespace Korvid
