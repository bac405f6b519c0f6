/*
 * Follows a bank card's raw data on its way to an IBAN. EcCardTagsProcessor picks one application
 * from a tag list and gives its card number, issuer country and expiry date as texts;
 * IbanGenerator turns a card number and a country code into a German IBAN with the help of a
 * bank-code file. The helpers fill the tag lists through CreditCard::FillTagList, which files data
 * under a name: the directory's, or the application's identifier in hyphenated hex. A record
 * counts only if its identifier matches the directory entry.
 */
#include "platform/bankcard/BankCardReaderExceptions.h"
#include "platform/bankcard/EcCardTagsProcessor.h"
#include "platform/bankcard/IbanGenerator.h"
#include "platform/emv/CreditCard.h"
#include "platform/emv/TagDetails.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/smartcard/CardImage.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using SmartCardReaderLib::CreditCard;
using SmartCardReaderLib::TagVector;
using Testing::Hex;
using Testing::Tlv;

const std::vector<CardIssuerCountry> Germany{CardIssuerCountry::Germany};

// The temporary generator lives until the end of the full expression, so it outlasts the task that
// Await waits for.
QString Iban(const QString& country, const QString& cardNumber, std::vector<CardIssuerCountry> expected = Germany) {
    return Await(IbanGenerator().GenerateIbanAsync(std::move(expected), country, cardNumber));
}

TEST(IbanGeneratorTest, FindsTheLeadingBankOfTheCardInstitutionInTheBankCodeFile) {
    // The five digits after 672 are the institution number and the next ten the account number:
    // 20100 leads to bank code 10000000, and 1234567890 is taken over as it stands.
    EXPECT_EQ(Iban(u"0280"_s, u"672201001234567890"_s), u"DE23100000001234567890");
    // Check digits below 10 keep their leading zero.
    EXPECT_EQ(Iban(u"0280"_s, u"672201001234567905"_s), u"DE06100000001234567905");
    // A nineteenth digit lies behind the account number and changes nothing.
    EXPECT_EQ(Iban(u"0280"_s, u"6722010012345678901"_s), u"DE23100000001234567890");
    // Positions count characters: the record of this bank has umlauts in its name and city.
    EXPECT_EQ(Iban(u"0280"_s, u"672404000000000042"_s), u"DE50200400000000000042");
}

TEST(IbanGeneratorTest, RejectsCountriesAndCardNumbersItCannotUse) {
    EXPECT_THROWS(Iban(u"0040"_s, u"672201001234567890"_s), CardIssuerCountryNotExpectedException,
                  "Card issuer country code 0040 is not expected");
    EXPECT_THROWS(Iban(u"0040"_s, u"672201001234567890"_s, {CardIssuerCountry::Austria}),
                  CardIssuerCountryNotSupportedException, "Card issuer country code 0040 is not supported");
    // 0756 is missing from the expected list too, yet it is reported as not supported, unlike 0040
    // above.
    EXPECT_THROWS(Iban(u"0756"_s, u"672201001234567890"_s), CardIssuerCountryNotSupportedException, "0756");
    // An empty list expects no country; it does not mean that every country will do.
    EXPECT_THROW(Iban(u"0280"_s, u"672201001234567890"_s, {}), CardIssuerCountryNotExpectedException);
    EXPECT_THROWS(ToIssuerCountryCoder(CardIssuerCountry::Switzerland), CardIssuerCountryNotSupportedException,
                  "Card issuer cardIssuerCountry Switzerland is not supported");

    // Seventeen digits leave only nine for the account number. The message shows the first six and
    // the last four characters, with one star for each character between them.
    EXPECT_THROWS(Iban(u"0280"_s, u"67220100123456789"_s), InvalidePanTagException,
                  "Invalid Pan Tag = 672201*******6789, because panCardTagValue = 672201*******6789 is unusable!");
    // A number with a nibble that is no digit, where the account number is taken from.
    EXPECT_THROWS(Iban(u"0280"_s, u"6722010012345A7890"_s), InvalidePanTagException,
                  "Invalid Pan Tag = 672201********7890, because panCardTagValue = 672201********7890 is unusable!");
    // Only a feature-2 office carries this institution number.
    EXPECT_THROWS(Iban(u"0280"_s, u"672303001234567890"_s), InvalidePanTagException,
                  "Invalid Pan Tag = 672303********7890, because Can't find corresponding back in the BLZ.txt file. "
                  "BankIdentificationNumber = 30300!");

    // The constructor stands outside the expectation: a missing file shows only when the task is
    // awaited.
    IbanGenerator missing(u"Korvid.Components.BankCardReader.Missing.txt"_s);
    EXPECT_THROWS(Await(missing.GenerateIbanAsync(Germany, u"0280"_s, u"672201001234567890"_s)),
                  CouldNotFindTheBlzFileException,
                  "The bank-code file could not be read: unknown resource: "
                  "Korvid.Components.BankCardReader.Missing.txt");
}

TagVector Read(const QByteArray& data) {
    TagVector tags;
    CreditCard::FillTagList(u"2PAY.SYS.DDF01"_s, tags, data);
    return tags;
}

// Files one record as the application's own: inside the record template 70, tag 5A is the card
// number, 5F24 the expiry date and 5F28 the issuer country.
void FileApplication(TagVector& tags, const QByteArray& aid, const QByteArray& pan, const QByteArray& country) {
    CreditCard::FillTagList(SmartCardReaderLib::HyphenatedHex(aid), tags,
                            Tlv(0x70, Tlv(0x5A, pan) + Tlv(0x5F24, Hex(u"27 12 31")) + Tlv(0x5F28, country)));
}

TEST(EcCardTagsProcessorTest, TakesTheTextsOfTheApplicationOfHighestPriority) {
    const QByteArray first = Hex(u"A0 00 00 00 59 45 43 01 00");
    const QByteArray second = Hex(u"A0 00 00 00 04 30 60");
    const auto directory = [&](int firstPriority, int secondPriority) {
        const auto application = [](const QByteArray& aid, int priority) {
            // Priority 0 stands for an entry without tag 87.
            return Tlv(0x61, Tlv(0x4F, aid) + (priority ? Tlv(0x87, QByteArray(1, char(priority))) : QByteArray()));
        };
        TagVector tags = Read(
            Tlv(0x6F, Tlv(0xA5, Tlv(0xBF0C, application(first, firstPriority) + application(second, secondPriority)))));
        // The closing byte FF is padding behind the eighteen digits and must not reach CardNumber.
        FileApplication(tags, first, Hex(u"67 22 01 00 12 34 56 78 90 FF"), Hex(u"02 80"));
        FileApplication(tags, second, Hex(u"55 55 55 55 55 55 55 55 55"), Hex(u"00 40"));
        return tags;
    };
    const EcCardTagsProcessor processor;
    // With equal priorities the first entry of the directory wins, and so it does when neither
    // entry has one.
    const EcCardTexts firstWins = processor.ProcessEcTags(directory(1, 1));
    EXPECT_EQ(firstWins.CardNumber, u"672201001234567890");
    EXPECT_EQ(firstWins.IssuerCountryCode, u"0280");
    EXPECT_EQ(firstWins.ExpiryDate, u"2027/12/31");
    EXPECT_EQ(processor.ProcessEcTags(directory(0, 0)).CardNumber, u"672201001234567890");
    EXPECT_EQ(processor.ProcessEcTags(directory(1, 2)).IssuerCountryCode, u"0040");
    // An entry without a priority ranks behind one that has priority 1.
    EXPECT_EQ(processor.ProcessEcTags(directory(0, 1)).IssuerCountryCode, u"0040");
}

TEST(EcCardTagsProcessorTest, NamesWhatTheCardLacks) {
    const EcCardTagsProcessor processor;
    EXPECT_THROWS(processor.ProcessEcTags({}), CouldNotReadCardDataException, "The card gave no data.");
    // Tags were read here, but none is a directory entry, which is a different error from an empty
    // list.
    EXPECT_THROWS(processor.ProcessEcTags(Read(Tlv(0x6F, Tlv(0x84, "x")))),
                  CouldNotFindAnyApplicationOnTheCardException, "The card holds no payment application.");

    const QByteArray aid = Hex(u"A0 01");
    TagVector tags = Read(Tlv(0x61, Tlv(0x4F, aid)));
    // The card number of another application does not count.
    FileApplication(tags, Hex(u"A0 02"), Hex(u"67 22 01 00 12 34 56 78 90"), Hex(u"02 80"));
    // From here the list gains one missing tag at a time, so the three errors also fix the order
    // of the checks: country, card number, expiry date.
    EXPECT_THROWS(processor.ProcessEcTags(tags), MissingTagException, "IssuerCountryCode");
    CreditCard::FillTagList(u"A0-01"_s, tags, Tlv(0x70, Tlv(0x5F28, Hex(u"02 80"))));
    EXPECT_THROWS(processor.ProcessEcTags(tags), MissingTagException, "ApplicationPrimaryAccountNumber_PAN");
    CreditCard::FillTagList(u"A0-01"_s, tags, Tlv(0x70, Tlv(0x5A, Hex(u"67 22 01 00 12 34 56 78 90"))));
    EXPECT_THROWS(processor.ProcessEcTags(tags), MissingTagException, "ApplicationExpirationDate");

    // A damaged directory: a priority without its byte, or an application without its name.
    EXPECT_THROW(processor.ProcessEcTags(Read(Tlv(0x61, Tlv(0x4F, aid) + Tlv(0x87, {})))), ArgumentOutOfRangeException);
    EXPECT_THROW(processor.ProcessEcTags(Read(Tlv(0x61, Tlv(0x87, Hex(u"01"))))), InvalidOperationException);
}

} // namespace
} // namespace Korvid
