#pragma once

#include "support/smartcard/CardImage.h"
#include "support/smartcard/PcscService.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Korvid {
class IMultiCardReaderInterface;
}

namespace Korvid::Testing {

/// A card of ours in a virtual reader of the program's own PC/SC service (EnsurePcscService), speaking vpcd's socket
/// protocol on a thread of its own: each message is a two-byte length, then an APDU or one control byte (0 off, 1 on, 2
/// reset, 4 ATR). Connecting inserts the card and closing the socket removes it. Answers come from the image, and the
/// commands are kept.
class VirtualCard {
public:
    /// vpcd's two readers.
    static constexpr int FirstReader = 0;
    static constexpr int SecondReader = 1;

    static QString ReaderName(int reader);

    VirtualCard(CardImage image, int reader);
    ~VirtualCard();

    /// These return once the service has seen the card come or go, and throw if it does not.
    void Insert();
    void Remove();

    std::vector<QByteArray> Received() const;
    /// While held, commands are taken but not answered, as by a card that has stopped talking.
    void HoldAnswers(bool hold);

private:
    void Serve(int socket);

    const CardImage image_;
    const int reader_;
    int socket_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<QByteArray> received_;
};

/// Waits until `reader` answers `command`. Right after an insertion the readers may not have seen the card yet, and
/// pcscd may fail the first transactions while it powers the card.
void WaitUntilAnswering(IMultiCardReaderInterface& readers, uint8_t reader, const QByteArray& command);

} // namespace Korvid::Testing
