#include "platform/bankcard/EcCardTagsProcessor.h"
#include "platform/bankcard/SmartCardTransiver.h"
#include "platform/cardreader/PcscCardReader.h"
#include "platform/emv/CreditCard.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"
#include "support/smartcard/PcscTest.h"
#include "support/smartcard/VirtualCard.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using Testing::CardImage;
using Testing::Hex;
using Testing::VirtualCard;

class SingleCardReaderTest : public Testing::PcscTest {
protected:
    SingleCardReaderTest()
        : inserted_(reader_->CardPutInField.Subscribe([this] { ++inserted_count_; })),
          removed_(reader_->CardRemovedFromField.Subscribe([this] { ++removed_count_; })) {}

    std::shared_ptr<PcscCardReader> reader_ = std::make_shared<PcscCardReader>();
    std::atomic<int> inserted_count_ = 0;
    std::atomic<int> removed_count_ = 0;
    Subscription inserted_, removed_;
};

TEST_F(SingleCardReaderTest, WatchesOnlyTheChosenReaderAndReadsTheCardInIt) {
    const std::vector<QString> ids = Await(reader_->GetCardReadersAsync());
    ASSERT_EQ(ids, (std::vector<QString>{u"Virtual PCD 00 00"_s, u"Virtual PCD 00 01"_s}));
    EXPECT_THROWS(Await(reader_->StartCardReaderAsync({})), Exception, "device id not supplied");
    EXPECT_THROWS(Await(reader_->StartCardReaderAsync(u"Virtual PCD 09 09"_s)), IOException, "Virtual PCD 09 09");

    Await(reader_->StartCardReaderAsync(ids[1]));
    Await(reader_->StartCardReaderAsync(ids[0]));
    VirtualCard elsewhere(CardImage(), VirtualCard::FirstReader);
    elsewhere.Insert();
    VirtualCard card(CardImage::Load(SourcePath(u"tests/support/smartcard/cards/girocard.card"_s)),
                     VirtualCard::SecondReader);
    card.Insert();
    WaitUntil([&] { return inserted_count_ == 1; });

    // The card library reads it through the one reader, whatever target it names.
    SmartCardReaderLib::CreditCard read(std::make_shared<SmartCardTransiver>(reader_), 7, 2);
    Await(read.ReadCreditCardInformationAsync());
    EXPECT_EQ(EcCardTagsProcessor().ProcessEcTags(read.Tags).CardNumber, u"672201001234567890");
    EXPECT_TRUE(elsewhere.Received().empty());

    card.Remove();
    WaitUntil([&] { return removed_count_ == 1; });
    EXPECT_THROW(Await(reader_->TransmitAsync(Hex(u"00 B2 01 0C 00"))), InvalidOperationException);
    EXPECT_EQ(inserted_count_, 1);

    // Stopped, it may watch another reader.
    Await(reader_->StopCardReaderAsync());
    EXPECT_THROW(Await(reader_->TransmitAsync(Hex(u"00 B2 01 0C 00"))), InvalidOperationException);
    Await(reader_->StartCardReaderAsync(ids[0]));
    WaitUntil([&] { return inserted_count_ == 2; });
    EXPECT_EQ(Await(reader_->TransmitAsync(Hex(u"00 B2 01 0C 00"))), Hex(u"6A 82"));
    Await(reader_->StopCardReaderAsync());
}

} // namespace
} // namespace Korvid
