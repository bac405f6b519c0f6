#include "platform/emv/CreditCard.h"

#include "platform/emv/TagExtensions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/smartcard/ImageTransceiver.h"

#include <gtest/gtest.h>

namespace Korvid::SmartCardReaderLib {
namespace {

using Testing::CardImage;
using Testing::Hex;
using Testing::ImageTransceiver;
using Testing::Tlv;

const QByteArray Ok = Hex(u"90 00");
const QByteArray Giro = Hex(u"A0 00 00 00 59 45 43 01 00");
const QByteArray Maestro = Hex(u"A0 00 00 00 04 30 60");

QByteArray SelectCommand(const QByteArray& name) {
    return Hex(u"00 A4 04 00") + QByteArray(1, char(name.size())) + name + Hex(u"00");
}

QByteArray ReadRecordCommand(int sfi, int record, uint8_t le = 0) {
    QByteArray command = Hex(u"00 B2");
    for (int byte : {record, sfi * 8 + 4, int(le)})
        command.append(static_cast<char>(byte));
    return command;
}

QByteArray GetDataCommands() {
    return Hex(u"80 CA 9F 36 00") + Hex(u"80 CA 9F 13 00") + Hex(u"80 CA 9F 4F 00") + Hex(u"80 CA 9F 17 00");
}

QByteArray Fci(const QByteArray& name, const QByteArray& proprietary) {
    return Tlv(0x6F, Tlv(0x84, name) + Tlv(0xA5, proprietary)) + Ok;
}

QByteArray Application(const QByteArray& aid, int priority) {
    return Tlv(0x61, Tlv(0x4F, aid) + Tlv(0x87, QByteArray(1, char(priority))));
}

QByteArray Record(const QByteArray& pan, const QByteArray& country = Hex(u"02 80")) {
    return Tlv(0x70, Tlv(0x5A, pan) + Tlv(0x5F24, Hex(u"27 12 31")) + Tlv(0x5F28, country)) + Ok;
}

/// A contactless card with two applications, each with its own file locator: the German one asks for the terminal
/// type and keeps its records in file 1, the other asks for nothing and keeps them in file 2.
CardImage TwoApplicationCard() {
    CardImage card;
    card.On(SelectCommand("2PAY.SYS.DDF01"),
            Fci("2PAY.SYS.DDF01", Tlv(0xBF0C, Application(Giro, 1) + Application(Maestro, 2))));
    card.On(SelectCommand(Giro), Fci(Giro, Tlv(0x50, "girocard") + Tlv(0x9F38, Hex(u"9F 35 01"))));
    card.On(Hex(u"80 A8 00 00 03 83 01 23 00"),
            Tlv(0x77, Tlv(0x82, Hex(u"19 80")) + Tlv(0x94, Hex(u"08 01 01 00"))) + Ok);
    card.On(ReadRecordCommand(1, 1), Record(Hex(u"67 22 01 00 12 34 56 78 90")));
    card.On(SelectCommand(Maestro), Fci(Maestro, Tlv(0x50, "Maestro")));
    card.On(Hex(u"80 A8 00 00 02 83 00 00"), Tlv(0x77, Tlv(0x94, Hex(u"10 01 01 00"))) + Ok);
    card.On(ReadRecordCommand(2, 1), Record(Hex(u"67 99 99 00 00 00 00 00 01")));
    return card;
}

struct Reader {
    explicit Reader(CardImage image, uint8_t target = 2)
        : Transceiver(std::make_shared<ImageTransceiver>(std::move(image))), Card(Transceiver, target, 2) {
        Card.TerminalData =
            ProcessingOptionsData([] { return QDate(2026, 1, 2); }, [](int count) { return QByteArray(count, 'R'); });
    }

    QByteArray Trace() const {
        QByteArray all;
        for (const QByteArray& command : Transceiver->Sent)
            all += command;
        return all;
    }
    int CountSent(const QByteArray& prefix) const {
        return int(
            std::ranges::count_if(Transceiver->Sent, [&](const QByteArray& sent) { return sent.startsWith(prefix); }));
    }

    std::shared_ptr<ImageTransceiver> Transceiver;
    CreditCard Card;
};

TEST(CreditCardTest, ReadsEveryApplicationWithTheRecordsOfItsOwnFileLocator) {
    Reader reader(TwoApplicationCard());
    Await(reader.Card.ReadCreditCardInformationAsync());

    const QByteArray expected = SelectCommand("2PAY.SYS.DDF01") + SelectCommand(Giro) + GetDataCommands() +
                                Hex(u"80 A8 00 00 03 83 01 23 00") + ReadRecordCommand(1, 1) + SelectCommand(Maestro) +
                                GetDataCommands() + Hex(u"80 A8 00 00 02 83 00 00") + ReadRecordCommand(2, 1);
    EXPECT_EQ(reader.Trace().toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(std::ranges::all_of(reader.Transceiver->Targets, [](uint8_t target) { return target == 2; }));

    const TagVector numbers = Tag::SearchTag(reader.Card.Tags, 0x5A);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->CorrespondingApplicationIdentifier, u"A0-00-00-00-59-45-43-01-00");
    EXPECT_EQ(numbers[1]->CorrespondingApplicationIdentifier, u"A0-00-00-00-04-30-60");
    EXPECT_EQ(Tag::SearchTag(reader.Card.Tags, 0x61).at(0)->CorrespondingApplicationIdentifier, u"2PAY.SYS.DDF01");
    EXPECT_TRUE(reader.Card.LogEntries.empty());
}

TEST(CreditCardTest, AContactCardIsReadThroughItsDirectoryWithGetResponseRepeatsAndTheLog) {
    CardImage card;
    card.DefaultAnswer = Hex(u"6A 83");
    card.On(SelectCommand("2PAY.SYS.DDF01"), Hex(u"6A 82"));
    card.On(SelectCommand("1PAY.SYS.DDF01"), Fci("1PAY.SYS.DDF01", Tlv(0x88, Hex(u"01"))));
    card.On(ReadRecordCommand(1, 1), Tlv(0x70, Application(Giro, 1)) + Ok);
    card.On(SelectCommand(Giro), Hex(u"61 20"));
    card.On(Hex(u"00 C0 00 00 20"), Fci(Giro, Tlv(0xBF0C, Tlv(0x9F4D, Hex(u"0B 02")))));
    card.On(Hex(u"80 A8 00 00 02 83 00 00"), Tlv(0x77, Tlv(0x94, Hex(u"10 01 01 00"))) + Ok);
    card.On(ReadRecordCommand(2, 1), Hex(u"6C 1D"));
    card.On(ReadRecordCommand(2, 1, 0x1D), Record(Hex(u"67 22 01 00 12 34 56 78 90")));
    card.On(ReadRecordCommand(11, 1), Hex(u"9A 00 01 02") + Ok);
    card.On(ReadRecordCommand(11, 2), Hex(u"9A 00 01 03") + Ok);
    Reader reader(card);
    Await(reader.Card.ReadCreditCardInformationAsync());

    QByteArray directory;
    for (int record = 1; record <= 9; ++record)
        directory += ReadRecordCommand(1, record);
    const QByteArray expected = SelectCommand("2PAY.SYS.DDF01") + SelectCommand("1PAY.SYS.DDF01") + directory +
                                SelectCommand(Giro) + Hex(u"00 C0 00 00 20") + GetDataCommands() +
                                Hex(u"80 A8 00 00 02 83 00 00") + ReadRecordCommand(2, 1) +
                                ReadRecordCommand(2, 1, 0x1D) + ReadRecordCommand(11, 1) + ReadRecordCommand(11, 2);
    EXPECT_EQ(reader.Trace().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(Tag::SearchTag(reader.Card.Tags, 0x5A).size(), 1u);
    EXPECT_EQ(reader.Card.LogEntries, (std::vector<QByteArray>{Hex(u"9A 00 01 02"), Hex(u"9A 00 01 03")}));
    EXPECT_TRUE(Tag::SearchTag(reader.Card.Tags, 0x9A).empty());
}

TEST(CreditCardTest, ApplicationsWithoutFileLocatorSweepTheFilesOncePerCard) {
    CardImage card;
    card.On(SelectCommand("2PAY.SYS.DDF01"),
            Fci("2PAY.SYS.DDF01", Tlv(0xBF0C, Application(Giro, 1) + Application(Maestro, 1))));
    card.On(SelectCommand(Maestro), Hex(u"6A 82"));
    card.On(SelectCommand(Giro), Fci(Giro, {}));
    card.On(Hex(u"80 A8"), Hex(u"69 85"), true);
    card.DefaultAnswer = Hex(u"6A 83");
    Reader reader(card);
    Await(reader.Card.ReadCreditCardInformationAsync());
    EXPECT_EQ(reader.CountSent(Hex(u"00 B2")), 76);
    // The application that cannot be selected still gets its four GET DATA commands, and nothing else.
    EXPECT_EQ(reader.CountSent(Hex(u"80 CA")), 8);
    EXPECT_EQ(reader.CountSent(Hex(u"80 A8")), 1);
}

TEST(CreditCardTest, FileLocatorAndLogRangesStopAtTheirEnds) {
    CardImage card;
    card.On(SelectCommand("2PAY.SYS.DDF01"), Fci("2PAY.SYS.DDF01", Tlv(0xBF0C, Application(Giro, 1))));
    card.On(SelectCommand(Giro), Fci(Giro, Tlv(0xBF0C, Tlv(0x9F4D, Hex(u"0C FF")))));
    // Records 1 to 3 of file 1; start above end; the last record number; a short tail that is no entry.
    card.On(Hex(u"80 A8"), Tlv(0x77, Tlv(0x94, Hex(u"08 01 03 00 18 02 01 00 20 FF FF 00 28 01"))) + Ok, true);
    card.DefaultAnswer = Hex(u"6A 83");
    Reader reader(card);
    Await(reader.Card.ReadCreditCardInformationAsync());

    const auto& sent = reader.Transceiver->Sent;
    const std::vector<QByteArray> records(sent.end() - 259, sent.end());
    EXPECT_EQ(records[0], ReadRecordCommand(1, 1));
    EXPECT_EQ(records[2], ReadRecordCommand(1, 3));
    EXPECT_EQ(records[3], ReadRecordCommand(4, 255));
    EXPECT_EQ(records[4], ReadRecordCommand(12, 1));
    EXPECT_EQ(records.back(), ReadRecordCommand(12, 255));
    EXPECT_EQ(reader.CountSent(Hex(u"00 B2")), 259);
}

TEST(CreditCardTest, ACardWithoutDirectoryGivesAnEmptyRead) {
    Reader reader{CardImage()};
    Await(reader.Card.ReadCreditCardInformationAsync());
    EXPECT_EQ(reader.Trace(), SelectCommand("2PAY.SYS.DDF01") + SelectCommand("1PAY.SYS.DDF01"));
    EXPECT_TRUE(reader.Card.Tags.empty());
}

TEST(CreditCardTest, MalformedCardDataAndTransportFailuresEndTheRead) {
    CardImage noName;
    noName.On(SelectCommand("2PAY.SYS.DDF01"), Fci("2PAY.SYS.DDF01", Tlv(0x61, Tlv(0x87, Hex(u"01")))));
    EXPECT_THROW(Await(Reader(noName).Card.ReadCreditCardInformationAsync()), InvalidOperationException);

    CardImage emptySfi;
    emptySfi.On(SelectCommand("2PAY.SYS.DDF01"), Fci("2PAY.SYS.DDF01", Tlv(0x88, {})));
    EXPECT_THROW(Await(Reader(emptySfi).Card.ReadCreditCardInformationAsync()), ArgumentOutOfRangeException);

    CardImage oversized;
    oversized.On(SelectCommand("2PAY.SYS.DDF01"), QByteArray(300, '\x01') + Ok);
    EXPECT_THROW(Await(Reader(oversized).Card.ReadCreditCardInformationAsync()), ArgumentException);

    class BrokenTransceiver : public CardTransceiver {
        Task<QByteArray> TransceiveAsync(uint8_t, QByteArray) override {
            return Task<QByteArray>::FromException(std::make_exception_ptr(IOException(u"reader unplugged"_s)));
        }
        Task<bool> ReselectTargetAsync(uint8_t) override { return TaskFromResult(false); }
    };
    CreditCard broken(std::make_shared<BrokenTransceiver>(), 0, 2);
    EXPECT_THROWS(Await(broken.ReadCreditCardInformationAsync()), IOException, "reader unplugged");
}

TEST(CreditCardTest, RepeatsAfterWrongLengthOnlyOnce) {
    CardImage card;
    card.On(ReadRecordCommand(1, 1), Hex(u"6C 1D"));
    card.On(ReadRecordCommand(1, 1, 0x1D), Hex(u"6C 1E"));
    card.On(Hex(u"80 CA 9F 36 00"), Hex(u"6C 02"));
    card.On(Hex(u"80 CA 9F 36 02"), Hex(u"00 07 6A 88"));
    card.On(Hex(u"80 CA 9F 17 00"), Hex(u"9F 17 01 03") + Ok);
    Reader reader(card);
    EXPECT_EQ(Await(reader.Card.ReadRecordAsync({}, 1, 1)), ErrorType::WrongLength);
    EXPECT_EQ(Await(reader.Card.GetDataAsync(DataType::ApplicationTransactionCounter, {})),
              ErrorType::ReferenceDataNotFound);
    EXPECT_TRUE(reader.Card.Tags.empty());
    EXPECT_EQ(Await(reader.Card.GetDataAsync(DataType::PinTryCounter, {})), ErrorType::ProcessCompletedNormal);
    EXPECT_EQ(reader.Card.Tags.size(), 1u);
    EXPECT_EQ(Await(reader.Card.ReadRecordAsync({}, 32, 1)), ErrorType::WrongParameterP1P2FunctionNotSupported);
    EXPECT_EQ(reader.Transceiver->Sent.size(), 5u);
    // A data type that names no object asks for P1 P2 00 00.
    EXPECT_EQ(Await(reader.Card.GetDataAsync(static_cast<DataType>(9), {})), ErrorType::WrongParameterP1P2FileNotFound);
    EXPECT_EQ(reader.Transceiver->Sent.back(), Hex(u"80 CA 00 00 00"));
}

} // namespace
} // namespace Korvid::SmartCardReaderLib
