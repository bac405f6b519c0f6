/*
 * Plays a smart card towards vpcd over a loopback TCP connection. Insert connects and starts a
 * thread running Serve, which reads length-prefixed messages and answers them from the image until
 * Remove shuts the socket down and joins the thread. The hold flag and the received commands are
 * shared between that thread and the test, both under mutex_.
 */
#include "support/smartcard/VirtualCard.h"

#include "framework/errors/Exception.h"
#include "platform/cardreader/IMultiCardReaderInterface.h"
#include "platform/cardreader/PcscError.h"
#include "support/core/Await.h"

#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace Korvid::Testing {
namespace {

// Loops because recv may deliver only part of a message; false means that the connection ended or
// failed before `size` bytes came.
bool ReadFully(int socket, char* data, size_t size) {
    while (size > 0) {
        const ssize_t read = ::recv(socket, data, size, 0);
        if (read <= 0)
            return false;
        data += read;
        size -= size_t(read);
    }
    return true;
}

void Send(int socket, const QByteArray& message) {
    // The length goes high byte first: 258 bytes give 0x01 0x02.
    const char header[2] = {char(message.size() >> 8), char(message.size() & 0xFF)};
    const QByteArray packet = QByteArray(header, 2) + message;
    (void)::send(socket, packet.constData(), size_t(packet.size()), MSG_NOSIGNAL);
}

/// How long the service may take to see a card come or go.
constexpr std::chrono::milliseconds SeenPatience = 10s;

} // namespace

VirtualCard::VirtualCard(CardImage image, int reader) : image_(std::move(image)), reader_(reader) {}

VirtualCard::~VirtualCard() {
    // An exception must not leave a destructor. Remove joins the thread before it can throw, so no
    // thread still uses the members afterwards.
    try {
        Remove();
    } catch (const IOException& error) {
        // The next test's fixture finds the card and says so.
        std::fprintf(stderr, "%s\n", error.what());
    }
}

QString VirtualCard::ReaderName(int reader) {
    return u"Virtual PCD 00 0"_s + QString::number(reader);
}

void VirtualCard::Insert() {
    Remove();
    const int port = VirtualReaderPort(reader_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            // Set before the wait, so that a later Remove still ends the thread and the connection
            // if the wait throws.
            socket_ = socket;
            thread_ = std::thread([this, socket] { Serve(socket); });
            if (!WaitForCardState(ReaderName(reader_), true, SeenPatience))
                throw IOException(u"The service does not see the card in "_s + ReaderName(reader_));
            return;
        }
        ::close(socket);
        QThread::msleep(50);
    }
    throw IOException(u"The virtual reader does not take a card."_s);
}

void VirtualCard::Remove() {
    if (socket_ < 0)
        return;
    // A thread held in Serve would never reach its next read, and the join below would not return.
    HoldAnswers(false);
    ::shutdown(socket_, SHUT_RDWR);
    // The descriptor is closed only after the join, so that the thread never reads from a number
    // already reused.
    thread_.join();
    ::close(socket_);
    socket_ = -1;
    if (!WaitForCardState(ReaderName(reader_), false, SeenPatience))
        throw IOException(u"The service still sees a card in "_s + ReaderName(reader_));
}

void VirtualCard::HoldAnswers(bool hold) {
    {
        const std::scoped_lock lock(mutex_);
        holding_ = hold;
    }
    released_.notify_all();
}

std::vector<QByteArray> VirtualCard::Received() const {
    const std::scoped_lock lock(mutex_);
    return received_;
}

void VirtualCard::Serve(int socket) {
    for (;;) {
        unsigned char header[2];
        if (!ReadFully(socket, reinterpret_cast<char*>(header), 2))
            return;
        QByteArray message((header[0] << 8) | header[1], '\0');
        if (!ReadFully(socket, message.data(), size_t(message.size())))
            return;
        // One byte is a control message, and only the request for the ATR gets a reply.
        if (message.size() == 1) {
            if (message[0] == 4)
                Send(socket, image_.Atr);
            continue;
        }
        {
            std::unique_lock lock(mutex_);
            // Recorded before the wait, so that Received also shows a command whose answer is
            // held. The wait gives up the mutex meanwhile.
            received_.push_back(message);
            released_.wait(lock, [&] { return !holding_; });
        }
        Send(socket, image_.Answer(message));
    }
}

void WaitUntilAnswering(IMultiCardReaderInterface& readers, uint8_t reader, const QByteArray& command) {
    // Exceptions other than these two end the wait and reach the test.
    WaitUntil([&] {
        try {
            Await(readers.TransmitAsync(reader, command));
            return true;
        } catch (const InvalidOperationException&) {
            return false;
        } catch (const PcscException&) {
            return false;
        }
    });
}

} // namespace Korvid::Testing
