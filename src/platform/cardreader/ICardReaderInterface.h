#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Korvid {

/// One smart-card reader, chosen by its id, and the card in it. Its operations may be called from any thread, one at a
/// time; its events come on a thread of its own.
class ICardReaderInterface {
public:
    virtual ~ICardReaderInterface() = default;

    /// The ids of the device's readers, in the platform's order; none without a card service.
    virtual Task<std::vector<QString>> GetCardReadersAsync() = 0;
    /// Starts watching the reader with this id; does nothing while a reader is watched. An empty id fails with "device
    /// id not supplied", and so does a reader that cannot be opened, with the reason.
    virtual Task<> StartCardReaderAsync(QString deviceId) = 0;
    /// Stops watching and closes the card's connection; a later start may choose another reader.
    virtual Task<> StopCardReaderAsync() = 0;
    /// Sends one command APDU to the card; the answer includes the status word.
    virtual Task<QByteArray> TransmitAsync(QByteArray inputData) = 0;

    /// A card lies in the reader and is connected.
    Event<> CardPutInField;
    Event<> CardRemovedFromField;
};

} // namespace Korvid
