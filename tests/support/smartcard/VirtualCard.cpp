#include "support/smartcard/VirtualCard.h"

#include "framework/errors/Exception.h"

#include <QProcess>
#include <QThread>

#include <PCSC/winscard.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace Korvid::Testing {
namespace {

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
    const char header[2] = {char(message.size() >> 8), char(message.size() & 0xFF)};
    const QByteArray packet = QByteArray(header, 2) + message;
    (void)::send(socket, packet.constData(), size_t(packet.size()), MSG_NOSIGNAL);
}

bool ServiceAnswers() {
    SCARDCONTEXT context = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS)
        return false;
    DWORD size = 0;
    const LONG listed = SCardListReaders(context, nullptr, nullptr, &size);
    SCardReleaseContext(context);
    return listed == SCARD_S_SUCCESS;
}

/// Waits until the service sees the reader of that port with a card or without one, so that a test after this one
/// does not meet the card of this one.
void WaitForReaderState(int port, bool present) {
    SCARDCONTEXT context = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS)
        return;
    const QByteArray name = "Virtual PCD 00 0" + QByteArray::number(port - VirtualCard::FirstReaderPort);
    SCARD_READERSTATE state{};
    state.szReader = name.constData();
    state.dwCurrentState = SCARD_STATE_UNAWARE;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (SCardGetStatusChange(context, 100, &state, 1) == SCARD_S_SUCCESS &&
            ((state.dwEventState & SCARD_STATE_PRESENT) != 0) == present)
            break;
        state.dwCurrentState = state.dwEventState & ~SCARD_STATE_CHANGED;
    }
    SCardReleaseContext(context);
}

} // namespace

VirtualCard::VirtualCard(CardImage image, int port) : image_(std::move(image)), port_(port) {}

VirtualCard::~VirtualCard() {
    Remove();
}

void VirtualCard::Insert() {
    Remove();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            socket_ = socket;
            thread_ = std::thread([this, socket] { Serve(socket); });
            WaitForReaderState(port_, true);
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
    ::shutdown(socket_, SHUT_RDWR);
    thread_.join();
    ::close(socket_);
    socket_ = -1;
    WaitForReaderState(port_, false);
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
        if (message.size() == 1) {
            if (message[0] == 4)
                Send(socket, image_.Atr);
            continue;
        }
        {
            const std::scoped_lock lock(mutex_);
            received_.push_back(message);
        }
        Send(socket, image_.Answer(message));
    }
}

void EnsurePcscService() {
    static QProcess* service = nullptr;
    if (service || ServiceAnswers())
        return;
    service = new QProcess();
    // The service must hear the terminate at the end even when the caller waits for signals of its own.
    service->setChildProcessModifier([] {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
    });
    service->start(u"pcscd"_s, {u"--foreground"_s});
    if (!service->waitForStarted())
        throw IOException(u"pcscd does not start."_s);
    for (int attempt = 0; attempt < 100 && !ServiceAnswers(); ++attempt)
        QThread::msleep(50);
    std::atexit([] {
        service->terminate();
        service->waitForFinished(3000);
    });
}

} // namespace Korvid::Testing
