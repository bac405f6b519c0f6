#include "platform/emv/BerSplitter.h"

#include "support/core/ExpectThrows.h"
#include "support/smartcard/CardImage.h"

#include <gtest/gtest.h>

namespace Korvid::SmartCardReaderLib {
namespace {

using Testing::Hex;

struct Split {
    const char16_t* Input;
    std::vector<std::pair<uint32_t, const char16_t*>> Expected;
};

class BerSplitterCase : public testing::TestWithParam<Split> {};

TEST_P(BerSplitterCase, CutsTopLevelObjectsAndStopsQuietlyAtTheEndOfTheData) {
    const BerSplitter split(Hex(GetParam().Input));
    ASSERT_EQ(split.Tags.size(), GetParam().Expected.size());
    for (size_t i = 0; i < split.Tags.size(); ++i) {
        EXPECT_EQ(split.Tags[i]->TagNumber, GetParam().Expected[i].first);
        EXPECT_EQ(split.Tags[i]->Data, Hex(GetParam().Expected[i].second));
        EXPECT_TRUE(split.Tags[i]->Tags.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BerSplitterCase,
                         testing::Values(Split{u"", {}}, Split{u"00 5A 01 12", {}}, Split{u"6F 00", {{0x6F, u""}}},
                                         Split{u"9F 38 03 9F 1A 02", {{0x9F38, u"9F 1A 02"}}},
                                         Split{u"DF 81 01 01 AA", {{0xDF8101, u"AA"}}},
                                         Split{u"5A 02 12 34 00 5F 24 03 25 12 31", {{0x5A, u"12 34"}}},
                                         Split{u"5A 02 12 34 6F 80 01 02", {{0x5A, u"12 34"}}},
                                         // A value that runs past the data is dropped, not filled with zeros.
                                         Split{u"5A 02 12 34 5F 24 08 25 12", {{0x5A, u"12 34"}}},
                                         Split{u"5A 02 12 34 5F 24 03 25 12", {{0x5A, u"12 34"}}},
                                         Split{u"5A 04 12 34 56", {}}, Split{u"FF 01 01 AA", {{0xFF01, u"AA"}}}));

TEST(BerSplitterTest, ReadsLongLengthsAndRejectsFieldsCutShort) {
    const QByteArray value128(128, '\x11');
    const BerSplitter longForm(Hex(u"5A 81 80") + value128 + Hex(u"5F 28 82 00 02 02 80"));
    ASSERT_EQ(longForm.Tags.size(), 2u);
    EXPECT_EQ(longForm.Tags[0]->Data, value128);
    EXPECT_EQ(longForm.Tags[1]->Data, Hex(u"02 80"));
    EXPECT_EQ(BerSplitter::DecodeSize(Hex(u"82 01 00")), std::make_pair(256, uint8_t(3)));
    EXPECT_EQ(BerSplitter::DecodeSize(Hex(u"84 80 00 00 00")).first, int32_t(0x80000000));
    EXPECT_EQ(BerSplitter::DecodeTag(Hex(u"BF 0C 05")), std::make_pair(0xBF0Cu, uint8_t(2)));

    for (const char16_t* cut : {u"9F", u"5A 81", u"5A 82 01", u"DF 81"})
        EXPECT_THROW(BerSplitter{Hex(cut)}, ArgumentOutOfRangeException) << QString::fromUtf16(cut).toStdString();
}

TEST(BerSplitterTest, AnIdentifierOfEndlessContinuationBytesIsRejected) {
    const QByteArray endless = QByteArray(1, '\x9F') + QByteArray(300, '\x81') + Hex(u"01 01 AA");
    EXPECT_THROW(BerSplitter{endless}, ArgumentOutOfRangeException);
}

} // namespace
} // namespace Korvid::SmartCardReaderLib
