#include "platform/emv/TagExtensions.h"

#include "platform/emv/CreditCard.h"
#include "support/core/ExpectThrows.h"
#include "support/smartcard/CardImage.h"

#include <gtest/gtest.h>

namespace Korvid::SmartCardReaderLib {
namespace {

using Testing::Hex;
using Testing::Tlv;

TagVector File(const QByteArray& answer, const QString& identifier = {}) {
    TagVector tags;
    CreditCard::FillTagList(identifier, tags, answer);
    return tags;
}

TEST(TagTreeTest, NestsTemplatesAndDataObjectListsButNotUnlistedTags) {
    const TagVector tags = File(
        Tlv(0x6F, Tlv(0x84, Hex(u"A0 00")) + Tlv(0xA5, Tlv(0x9F38, Hex(u"9F 02 06 9F 37 04")) + Tlv(0x50, "GIRO"))) +
            Tlv(0xE1, Tlv(0x5A, Hex(u"12"))),
        u"A0-00"_s);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_TRUE(tags[1]->Tags.empty());
    const TagPtr pdol = Tag::SearchTag(tags, 0x9F38).at(0);
    EXPECT_EQ(pdol->Parent, 0xA5u);
    EXPECT_EQ(pdol->CorrespondingApplicationIdentifier, u"A0-00");
    ASSERT_EQ(pdol->Tags.size(), 2u);
    EXPECT_EQ(pdol->Tags[0]->TagNumber, 0x9F02u);
    EXPECT_EQ(pdol->Tags[0]->Data, Hex(u"06"));
    EXPECT_EQ(pdol->Tags[1]->TagNumber, 0x9F37u);
    EXPECT_EQ(pdol->Tags[1]->Parent, 0x9F38u);
    EXPECT_EQ(pdol->Tags[1]->CorrespondingApplicationIdentifier, u"");
    EXPECT_EQ(GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(*pdol), 10);
    // The search never reaches data object list entries, nor the inside of an unlisted tag.
    EXPECT_TRUE(Tag::SearchTag(tags, 0x9F37).empty());
    EXPECT_TRUE(Tag::SearchTag(tags, 0x5A).empty());

    EXPECT_THROW(File(Tlv(0x9F38, Hex(u"9F 02"))), ArgumentOutOfRangeException);
}

TEST(TagTreeTest, SearchFindsInnerMatchesBeforeTheirContainer) {
    const TagVector tags = File(Tlv(0x70, Tlv(0x70, Tlv(0x5A, Hex(u"01"))) + Tlv(0x5A, Hex(u"02"))));
    const TagVector templates = Tag::SearchTag(tags, 0x70);
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->Parent, 0x70u);
    EXPECT_EQ(templates[1], tags[0]);
    const TagVector numbers = Tag::SearchTag(tags, 0x5A);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->Data, Hex(u"01"));
    EXPECT_EQ(numbers[1]->Data, Hex(u"02"));
}

TEST(TagExtensionsTest, ApplicationTemplateGetters) {
    const TagVector withAll = File(Tlv(0x61, Tlv(0x4F, Hex(u"A0 01")) + Tlv(0x50, "GIRO") + Tlv(0x87, Hex(u"02"))));
    EXPECT_EQ(GetApplicationDedicatedFile_ADF_NameTag(*withAll[0])->Data, Hex(u"A0 01"));
    EXPECT_EQ(GetApplicationLabelTag(*withAll[0])->Data, "GIRO");
    EXPECT_EQ(GetApplicationPriorityIndicatorTag(*withAll[0])->Data, Hex(u"02"));

    const TagVector bare = File(Tlv(0x61, Tlv(0x9F12, "X")));
    EXPECT_EQ(GetApplicationLabelTag(*bare[0]), nullptr);
    const TagPtr defaultPriority = GetApplicationPriorityIndicatorTag(*bare[0]);
    EXPECT_EQ(defaultPriority->Data, Hex(u"00"));
    EXPECT_EQ(defaultPriority->Parent, 0x61u);
    EXPECT_EQ(bare[0]->Tags.size(), 1u);
    EXPECT_THROW(GetApplicationDedicatedFile_ADF_NameTag(*bare[0]), InvalidOperationException);

    EXPECT_THROWS(
        GetApplicationDedicatedFile_ADF_NameTag(Tag(0x70, {})), Exception,
        "Can only get the DedicatedFile_ADF_Name tag from an ApplicationTemplate tag, but got a tag type = 112");
    EXPECT_THROWS(GetApplicationPriorityIndicatorTag(Tag(0x6F, {})), Exception, "tag type = 111");
}

TEST(TagExtensionsTest, ProcessingOptionsListSizesAndHeader) {
    EXPECT_THROWS(GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(Tag(0x6F, {})), Exception,
                  "pdolTag = 111 is not PDOL_ProcessingOptionsDataObjectList = 40760");
    EXPECT_THROWS(GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(Tag(0x9F02, Hex(u"06"), 0xA5)),
                  Exception, "pdolSubTag.Parent = 165 is not PDOL_ProcessingOptionsDataObjectList = 40760");
    EXPECT_THROW(GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(Tag(0x9F02, {}, 0x9F38)),
                 ArgumentOutOfRangeException);

    Tag empty(0x9F38, {});
    EXPECT_EQ(GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(empty), 0);
    Tag wrapping(0x9F38, {});
    wrapping.Data = Hex(u"9F 02 C8 9F 03 64");
    CreditCard::DecodeDol(wrapping);
    EXPECT_EQ(GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(wrapping), 44);

    QByteArray oneByte(1, '\x55');
    EXPECT_THROW(Set_PDOL_ProcessingOptionsDataObjectList_ResponseHeader(oneByte, 3), ArgumentOutOfRangeException);
    EXPECT_EQ(oneByte, Hex(u"83"));
}

TEST(TagExtensionsTest, FindsTheFileControlTemplatesOfOneApplicationAndTheirPdol) {
    const QByteArray aid = Hex(u"A0 00 00 00 59");
    const TagVector tags = File(Tlv(0x6F, Tlv(0x84, aid + Hex(u"01")) + Tlv(0xA5, Tlv(0x9F38, Hex(u"9F 35 01")))) +
                                Tlv(0x6F, Tlv(0x84, aid)) +
                                Tlv(0x6F, Tlv(0x84, aid) + Tlv(0xA5, Tlv(0xBF0C, Tlv(0x9F38, Hex(u"9F 1A 02"))))) +
                                Tlv(0x6F, Tlv(0x84, aid) + Tlv(0xA5, Tlv(0x9F38, Hex(u"9F 35 01")))));
    const TagVector matching =
        GetAll_FileControlTemplates_ThatContainPropertaryTemplates_ForThisApplicationIdentifier(tags, aid);
    ASSERT_EQ(matching.size(), 2u);
    EXPECT_EQ(matching[0], tags[2]);
    // The 9F38 nested below BF0C is not the PDOL.
    const TagPtr pdol =
        GetFirst_PDOL_ProcessingOptionsDataObjectList_Tag_From_FileControlInformation_FCI_Tags(matching);
    ASSERT_NE(pdol, nullptr);
    EXPECT_EQ(pdol->Data, Hex(u"9F 35 01"));
    EXPECT_EQ(GetFirst_PDOL_ProcessingOptionsDataObjectList_Tag_From_FileControlInformation_FCI_Tags({}), nullptr);
    EXPECT_THROWS(
        GetFirst_PDOL_ProcessingOptionsDataObjectList_Tag_From_FileControlInformation_FCI_Tags(File(Tlv(0x70, {}))),
        Exception, "Expecting only FCI template Tags 111, but found: 112");
}

} // namespace
} // namespace Korvid::SmartCardReaderLib
