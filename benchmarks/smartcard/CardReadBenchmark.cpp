/*
 * Measures what the card reader's own code adds to the time of the card's answers. A read through
 * EcCardReader is timed first. The commands that the virtual card logged during it are then sent
 * again by Replay, whose time stands as the floor. The reader has to be started and the card
 * inserted and answering before the loop, so that none of this falls into a measurement.
 */
#include "platform/bankcard/EcCardReader.h"
#include "platform/cardreader/PcscCardReaders.h"
#include "support/Measuring.h"
#include "support/core/Await.h"
#include "support/core/TestPaths.h"
#include "support/smartcard/VirtualCard.h"
#include "support/time/ManualClock.h"

#include <PCSC/winscard.h>
#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

using Testing::CardImage;
using Testing::VirtualCard;
using Testing::WaitUntilAnswering;

/// Sends the commands one after the other over a connection of its own, as bare as PC/SC allows.
void Replay(const std::vector<QByteArray>& commands) {
    SCARDCONTEXT context = 0;
    SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context);
    SCARDHANDLE card = 0;
    DWORD protocol = 0;
    if (SCardConnect(context, "Virtual PCD 00 01", SCARD_SHARE_SHARED, SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &card,
                     &protocol) != SCARD_S_SUCCESS)
        throw IOException(u"The replay cannot connect."_s);
    // The header handed to the transmit has to match the protocol that the connect settled on.
    const SCARD_IO_REQUEST* pci = protocol == SCARD_PROTOCOL_T1 ? SCARD_PCI_T1 : SCARD_PCI_T0;
    BYTE answer[MAX_BUFFER_SIZE_EXTENDED];
    for (const QByteArray& command : commands) {
        // The transmit overwrites the size with the length of the answer, so each command needs
        // the full capacity set anew.
        DWORD size = sizeof answer;
        if (SCardTransmit(card, pci, reinterpret_cast<const BYTE*>(command.constData()), DWORD(command.size()), nullptr,
                          answer, &size) != SCARD_S_SUCCESS)
            throw IOException(u"The replay's transmit failed."_s);
    }
    SCardDisconnect(card, SCARD_LEAVE_CARD);
    SCardReleaseContext(context);
}

/// The two-application card in the second virtual reader: the whole read into an IBAN through pcscd, against
/// replaying the same commands with bare transmits.
void CardReadVersusReplay(benchmark::State& state) {
    Testing::EnsurePcscService();
    const auto readers = std::make_shared<PcscCardReaders>();
    EcCardReader reader(readers, std::make_shared<ManualClock>());
    Await(reader.StartAsync());
    VirtualCard card(CardImage::Load(SourcePath(u"tests/support/smartcard/cards/girocard.card"_s)),
                     VirtualCard::SecondReader);
    card.Insert();
    WaitUntilAnswering(*readers, 1, QByteArray::fromHex("00B2010C00"));

    Fastest read, replay;
    for (auto _ : state) {
        // The log grows with each read and each replay, so the start of this read has to be noted.
        // With 40 commands before it and 65 after, the trace is entries 40 to 64, which are 25
        // commands.
        const size_t before = card.Received().size();
        read.Run([&] {
            if (Await(reader.ReadCardInfoAsync(1, {CardIssuerCountry::Germany})).iban != u"DE23100000001234567890")
                state.SkipWithError("The card was read wrong.");
        });
        const std::vector<QByteArray> received = card.Received();
        const std::vector<QByteArray> trace(received.begin() + qsizetype(before), received.end());
        replay.Run([&] { Replay(trace); });
    }
    Await(reader.StopAsync());
    state.counters["card_read_s"] = read.Seconds();
    state.counters["card_read_replay_s"] = replay.Seconds();
    // A read of 0.6 s against a replay of 0.5 s gives 1.2.
    state.counters["card_read_vs_replay"] = read.Seconds() / replay.Seconds();
}
BENCHMARK(CardReadVersusReplay)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvid
