#include "framework/errors/Exception.h"
#include "platform/emv/TagExtensions.h"
#include "support/smartcard/CardImage.h"

#include <gtest/gtest.h>

namespace Korvid::SmartCardReaderLib {
namespace {

using Testing::Hex;

TEST(TagDictionaryTest, HoldsTheTableInOrderAndFindsTheFirstOfTwins) {
    const auto& dictionary = TagList::Tags();
    ASSERT_EQ(dictionary.size(), 285u);
    EXPECT_EQ(dictionary.front().TagNumber, 0x06u);
    EXPECT_EQ(dictionary.front().Description, u"Object Identifier (OID)");
    EXPECT_EQ(dictionary.back().TagNumber, 0xDF7Eu);
    EXPECT_EQ(dictionary.back().Description, u"Dynamic Card Verification Value (DCVV)");

    const auto lookUp = [](uint32_t number) { return GetTagDetails(Tag(number, {})); };
    EXPECT_EQ(lookUp(0x42)->Decoder, ConversionType::BcdToString);
    EXPECT_EQ(lookUp(0x9C)->Source, Source::Terminal);
    EXPECT_EQ(lookUp(0x9C)->Decoder, ConversionType::BcdToString);
    EXPECT_EQ(lookUp(0x9F09)->Description, u"Application Version Number");
    EXPECT_EQ(lookUp(0x57)->Description, u"Track 2 Equivalent Data");
    EXPECT_EQ(lookUp(0x4F)->Description, u"Application Dedicated File (ADF) Name ");
    EXPECT_EQ(lookUp(0x8A)->Source, Source::TerminalAndIssuer);
    EXPECT_EQ(lookUp(0x5A)->TagTemplateParent, (std::vector<uint16_t>{0x70, 0x77}));
    EXPECT_FALSE(lookUp(0x06)->TagTemplateParent);
    EXPECT_EQ(lookUp(0xE1), nullptr);
}

TEST(TagDictionaryTest, TellsTemplatesAndDataObjectListsApart) {
    for (uint32_t number : {0x70u, 0xBF0Cu, 0x83u, 0x63u, 0x61u, 0x7F4Eu})
        EXPECT_TRUE(IsTemplateOrConstructed(Tag(number, {}))) << std::hex << number;
    for (uint32_t number : {0x5Au, 0x9F38u, 0xE1u, 0xDF8101u})
        EXPECT_FALSE(IsTemplateOrConstructed(Tag(number, {}))) << std::hex << number;
    for (uint32_t number : {0x8Cu, 0x9F38u, 0x9F4Fu})
        EXPECT_TRUE(IsDol(Tag(number, {}))) << std::hex << number;
    for (uint32_t number : {0x9F37u, 0xE1u})
        EXPECT_FALSE(IsDol(Tag(number, {}))) << std::hex << number;
}

struct Rendering {
    uint32_t Number;
    const char16_t* Value;
    const char16_t* Text;
};

class TagRendering : public testing::TestWithParam<Rendering> {};

TEST_P(TagRendering, RendersTheValueByItsEntrysFormat) {
    EXPECT_EQ(TagDetails(Tag(GetParam().Number, Hex(GetParam().Value))).ToString(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TagRendering,
    testing::Values(Rendering{0x4F, u"A0 00 00 00 04 10 10", u"A0-00-00-00-04-10-10"}, Rendering{0x4F, u"", u""},
                    Rendering{0x5F24, u"25 12 31", u"2025/12/31"}, Rendering{0x5F24, u"27 12 31 99", u"2027/12/31"},
                    Rendering{0x5A, u"67 22 01 00 12 34 56 78 90 FF", u"672201001234567890"},
                    Rendering{0x5A, u"12 3F", u"123"}, Rendering{0x5A, u"FF FF", u""},
                    Rendering{0x5F28, u"02 80", u"0280"}, Rendering{0x50, u"41 42 43", u"ABC"},
                    Rendering{0x50, u"41 FF", u"A\uFFFD"}, Rendering{0x9F02, u"00 00 00 01 23 45", u"123.45"},
                    Rendering{0x9F02, u"00 00 00 00 00 00", u".00"}, Rendering{0x9F02, u"07", u"7"},
                    Rendering{0x9F21, u"13 45 09", u"13:45:09"}, Rendering{0xE1, u"01 02", u"01-02"}));

TEST(TagDictionaryTest, ADateOrTimeShorterThanThreeBytesIsRejected) {
    EXPECT_THROW(TagDetails(Tag(0x5F24, Hex(u"25 12"))).ToString(), ArgumentOutOfRangeException);
    EXPECT_THROW(TagDetails(Tag(0x9F21, Hex(u""))).ToString(), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Korvid::SmartCardReaderLib
