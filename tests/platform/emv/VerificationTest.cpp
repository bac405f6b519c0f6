#include "platform/emv/CreditCard.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/smartcard/ImageTransceiver.h"

#include <gtest/gtest.h>

namespace Korvid::SmartCardReaderLib {
namespace {

using Testing::CardImage;
using Testing::Hex;
using Testing::ImageTransceiver;

struct Verifier {
    explicit Verifier(CardImage image = {})
        : Transceiver(std::make_shared<ImageTransceiver>(std::move(image))), Card(Transceiver, 0, 2) {}
    std::shared_ptr<ImageTransceiver> Transceiver;
    CreditCard Card;
};

TEST(VerificationTest, VerifySendsEmvsPlaintextPinBlockPaddedToEightBytes) {
    CardImage card;
    card.On(Hex(u"00 20 00 80 08 24 12 34 FF FF FF FF FF"), Hex(u"63 C2"));
    card.On(Hex(u"00 20 00 80 08 25 12 34 5F FF FF FF FF"), Hex(u"69 83"));
    card.On(Hex(u"00 20 00 80 08 2C 12 34 56 78 90 12 FF"), Hex(u"90 00"));
    Verifier verifier(card);
    EXPECT_EQ(Await(verifier.Card.VerifyPinAsync(Hex(u"01 02 03 04"))), ErrorType::StateNonVolatileMemoryChanged);
    EXPECT_EQ(Await(verifier.Card.VerifyPinAsync(Hex(u"01 02 03 04 05"))),
              ErrorType::CommandNotAllowedAuthenticationMethodBlocked);
    EXPECT_EQ(Await(verifier.Card.VerifyPinAsync(Hex(u"01 02 03 04 05 06 07 08 09 00 01 02"))),
              ErrorType::ProcessCompletedNormal);

    for (const char16_t* digits : {u"01 02 03", u"01 02 03 04 05 06 07 08 09 00 01 02 03"})
        EXPECT_THROWS(Await(verifier.Card.VerifyPinAsync(Hex(digits))), ArgumentOutOfRangeException,
                      "Data can only be between 4 and 12 digits");
    EXPECT_EQ(verifier.Transceiver->Sent.size(), 3u);
}

TEST(VerificationTest, PinTriesComeFromABareCounterStatus) {
    for (auto [status, tries] : {std::pair{u"63 C3", 3}, {u"90 00", -1}, {u"63 00", 0}, {u"63 81", 1}}) {
        CardImage card;
        card.On(Hex(u"00 20 00 00 00"), Hex(status));
        EXPECT_EQ(Await(Verifier(card).Card.GetPinTriesAsync()), tries) << QString::fromUtf16(status).toStdString();
    }
    CardImage withData;
    withData.On(Hex(u"00 20 00 00 00"), Hex(u"01 63 C3"));
    EXPECT_EQ(Await(Verifier(withData).Card.GetPinTriesAsync()), -1);
}

TEST(VerificationTest, ChallengeAndExternalAuthentication) {
    CardImage card;
    card.On(Hex(u"00 84 00 00 00"), Hex(u"11 22 33 44 55 66 77 88 90 00"));
    card.On(Hex(u"00 82 00 00 08 01 02 03 04 05 06 07 08"), Hex(u"90 00"));
    Verifier verifier(card);

    EXPECT_THROWS(Await(verifier.Card.GetChallengeAsync(std::make_shared<QByteArray>(7, '\0'))),
                  ArgumentOutOfRangeException, "Data has to be at least 8 bytes long.");
    auto challenge = std::make_shared<QByteArray>(10, '\0');
    EXPECT_EQ(Await(verifier.Card.GetChallengeAsync(challenge)), ErrorType::ProcessCompletedNormal);
    EXPECT_EQ(challenge->first(8), Hex(u"11 22 33 44 55 66 77 88"));
    // An answer that does not fit the caller's buffer fails instead of writing past it.
    EXPECT_THROW(Await(verifier.Card.GetChallengeAsync(std::make_shared<QByteArray>(8, '\0'))), ArgumentException);

    EXPECT_EQ(Await(verifier.Card.ProcessExternalAuthenticationAsync(Hex(u"01 02 03 04 05 06 07 08"))),
              ErrorType::ProcessCompletedNormal);
    for (int size : {7, 17})
        EXPECT_THROWS(Await(verifier.Card.ProcessExternalAuthenticationAsync(QByteArray(size, '\1'))),
                      ArgumentOutOfRangeException, "Data needs to be more than 8 and less than 16 bytes length");
    EXPECT_EQ(verifier.Transceiver->Sent.back(), Hex(u"00 82 00 00 08 01 02 03 04 05 06 07 08"));
}

} // namespace
} // namespace Korvid::SmartCardReaderLib
