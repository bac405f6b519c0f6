#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "platform/cardreader/CardReaderInfo.h"

#include <QByteArray>

#include <vector>

namespace Korvid {

/// All smart-card readers of the device and the cards in them. Its operations may be called from any thread, one at a
/// time; its events come on a thread of its own.
class IMultiCardReaderInterface {
public:
    virtual ~IMultiCardReaderInterface() = default;

    /// The readers of the last InitAsync, numbered from 0 in the platform's order.
    virtual std::vector<CardReaderInfo> ReadersInfo() const = 0;
    /// Lists the readers again; opens nothing. No card service or no reader gives an empty list.
    virtual Task<> InitAsync() = 0;
    /// Starts watching every listed reader, and each that the service lists later, as it comes, under a number of its
    /// own. One that cannot be opened is logged and taken out of ReadersInfo; fails only when readers are listed and
    /// none could be opened, and then leaves none open. With none listed, it says at once that no reader is watched.
    virtual Task<> StartAllCardReaderAsync() = 0;
    /// Stops watching and closes the card connections.
    virtual Task<> StopAllCardReaderAsync() = 0;
    /// Sends one command APDU to the card in that reader; the answer includes the status word.
    virtual Task<QByteArray> TransmitAsync(uint8_t targetId, QByteArray inputData) = 0;

    /// A card lies in the reader with this target id and is connected.
    Event<uint8_t> CardPutInField;
    Event<uint8_t> CardRemovedFromField;
    /// False once the started readers can no longer be watched (the card service stopped, or every reader is gone),
    /// after the removal of the cards in them, or at a start without any; true once they are watched again, or once a
    /// reader that came is watched.
    Event<bool> ReadersWatched;
};

} // namespace Korvid
