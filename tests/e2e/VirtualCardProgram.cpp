// Puts a card of ours into one of vpcd's two virtual readers for the scenarios: virtual_card CARD_FILE READER
// TRACE_FILE, with READER 0 or 1. The readers are those of the service whose socket PCSCLITE_CSOCK_NAME names, which
// the program starts in that socket's folder unless it answers there. SIGUSR1 inserts the card, SIGUSR2 takes it out,
// SIGTERM ends the program (and the service that it started). Each command that the card got is in TRACE_FILE, a line
// of hex each.
#include "support/smartcard/VirtualCard.h"

#include <QFile>

#include <csignal>
#include <cstdio>

using Korvid::Testing::CardImage;
using Korvid::Testing::VirtualCard;

namespace {

void WriteTrace(const VirtualCard& card, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QByteArray& command : card.Received())
        file.write(command.toHex(' ').toUpper() + '\n');
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: virtual_card CARD_FILE READER TRACE_FILE\n");
        return 2;
    }
    // A service in a folder of this program's own would be one that no client finds.
    if (qEnvironmentVariableIsEmpty("PCSCLITE_CSOCK_NAME")) {
        std::fprintf(stderr, "virtual_card: PCSCLITE_CSOCK_NAME names no socket for the service\n");
        return 2;
    }
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGUSR1, SIGUSR2, SIGTERM, SIGINT})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Korvid::Testing::EnsurePcscService();
    VirtualCard card(CardImage::Load(QString::fromLocal8Bit(argv[1])), std::atoi(argv[2]));
    const QString trace = QString::fromLocal8Bit(argv[3]);
    std::printf("Ready\n");
    std::fflush(stdout);
    size_t written = 0;
    for (;;) {
        // The trace follows the commands within a tenth of a second.
        const timespec tenth{0, 100'000'000};
        const int signal = sigtimedwait(&signals, nullptr, &tenth);
        if (signal < 0) {
            if (const size_t received = card.Received().size(); received != written) {
                WriteTrace(card, trace);
                written = received;
            }
            continue;
        }
        if (signal == SIGUSR1) {
            card.Insert();
            std::printf("Inserted\n");
        } else if (signal == SIGUSR2) {
            card.Remove();
            std::printf("Removed\n");
        } else {
            break;
        }
        WriteTrace(card, trace);
        std::fflush(stdout);
    }
    card.Remove();
    WriteTrace(card, trace);
    return 0;
}
