#include "platform/emv/TagExtensions.h"

#include "framework/errors/Exception.h"
#include "platform/emv/TagNumberType.h"

#include <algorithm>

namespace Korvid::SmartCardReaderLib {
namespace {

void RequireApplicationTemplate(const Tag& tag, const char* childName) {
    if (tag.TagNumber != TagNumberType::ApplicationTemplate)
        throw Exception(Format("Can only get the {} tag from an ApplicationTemplate tag, but got a tag type = {}",
                               childName, tag.TagNumber));
}

TagPtr FirstOrNull(const TagVector& tags) {
    return tags.empty() ? nullptr : tags.front();
}

bool HasChild(const Tag& tag, uint32_t number, QByteArrayView value = {}, bool compareValue = false) {
    return std::ranges::any_of(tag.Tags, [&](const TagPtr& child) {
        return child->TagNumber == number && (!compareValue || QByteArrayView(child->Data) == value);
    });
}

} // namespace

TagVector Tag::SearchTag(const TagVector& availableTags, uint32_t tagNumberToFind) {
    TagVector found;
    for (const TagPtr& tag : availableTags) {
        if (IsTemplateOrConstructed(*tag)) {
            TagVector inner = SearchTag(tag->Tags, tagNumberToFind);
            found.insert(found.end(), inner.begin(), inner.end());
        }
        if (tag->TagNumber == tagNumberToFind)
            found.push_back(tag);
    }
    return found;
}

const TagDetails* GetTagDetails(const Tag& tag) {
    const auto& dictionary = TagList::Tags();
    const auto entry =
        std::ranges::find_if(dictionary, [&](const TagDetails& details) { return details.TagNumber == tag.TagNumber; });
    return entry == dictionary.end() ? nullptr : &*entry;
}

bool IsTemplateOrConstructed(const Tag& tag) {
    const TagDetails* entry = GetTagDetails(tag);
    return entry && (entry->IsTemplate || entry->IsConstructed());
}

bool IsDol(const Tag& tag) {
    const TagDetails* entry = GetTagDetails(tag);
    return entry && entry->IsDol;
}

TagVector GetApplicationTemplates(const TagVector& tags) {
    return Tag::SearchTag(tags, TagNumberType::ApplicationTemplate);
}

TagPtr GetApplicationDedicatedFile_ADF_NameTag(const Tag& applicationTemplateTag) {
    RequireApplicationTemplate(applicationTemplateTag, "DedicatedFile_ADF_Name");
    TagPtr name =
        FirstOrNull(Tag::SearchTag(applicationTemplateTag.Tags, TagNumberType::ApplicationDedicatedFile_ADF_Name));
    if (!name)
        throw InvalidOperationException(u"The application template holds no application name (4F)."_s);
    return name;
}

TagPtr GetApplicationLabelTag(const Tag& applicationTemplateTag) {
    RequireApplicationTemplate(applicationTemplateTag, "ApplicationLabel");
    return FirstOrNull(Tag::SearchTag(applicationTemplateTag.Tags, TagNumberType::ApplicationLabel));
}

TagPtr GetApplicationPriorityIndicatorTag(const Tag& applicationTemplateTag) {
    RequireApplicationTemplate(applicationTemplateTag, "ApplicationPriorityIndicator");
    if (TagPtr indicator =
            FirstOrNull(Tag::SearchTag(applicationTemplateTag.Tags, TagNumberType::ApplicationPriorityIndicator)))
        return indicator;
    return std::make_shared<Tag>(TagNumberType::ApplicationPriorityIndicator, QByteArray(1, '\0'),
                                 applicationTemplateTag.TagNumber);
}

uint8_t GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(const Tag& pdolSubTag) {
    if (pdolSubTag.Parent != TagNumberType::PDOL_ProcessingOptionsDataObjectList)
        throw Exception(Format("pdolSubTag.Parent = {} is not PDOL_ProcessingOptionsDataObjectList = {}",
                               pdolSubTag.Parent, TagNumberType::PDOL_ProcessingOptionsDataObjectList));
    if (pdolSubTag.Data.isEmpty())
        throw ArgumentOutOfRangeException(u"pdolSubTag"_s, u"The entry holds no length."_s);
    return static_cast<uint8_t>(pdolSubTag.Data[0]);
}

uint8_t GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(const Tag& pdolTag) {
    if (pdolTag.TagNumber != TagNumberType::PDOL_ProcessingOptionsDataObjectList)
        throw Exception(Format("pdolTag = {} is not PDOL_ProcessingOptionsDataObjectList = {}", pdolTag.TagNumber,
                               TagNumberType::PDOL_ProcessingOptionsDataObjectList));
    uint8_t size = 0;
    for (const TagPtr& entry : pdolTag.Tags)
        size = static_cast<uint8_t>(size + GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(*entry));
    return size;
}

void Set_PDOL_ProcessingOptionsDataObjectList_ResponseHeader(QByteArray& pdolResponse, uint8_t sizeOfPdolResponse) {
    const auto put = [&](qsizetype index, uint8_t value) {
        if (index >= pdolResponse.size())
            throw ArgumentOutOfRangeException(u"pdolResponse"_s, u"The buffer has no room for the header."_s);
        pdolResponse[index] = static_cast<char>(value);
    };
    put(0, TagNumberType::TemplateCommand);
    put(1, sizeOfPdolResponse);
}

TagPtr
GetFirst_PDOL_ProcessingOptionsDataObjectList_Tag_From_FileControlInformation_FCI_Tags(const TagVector& fciTags) {
    for (const TagPtr& fci : fciTags) {
        if (fci->TagNumber != TagNumberType::FileControlInformation_FCI_Template)
            throw Exception(Format("Expecting only FCI template Tags {}, but found: {}",
                                   TagNumberType::FileControlInformation_FCI_Template, fci->TagNumber));
        const TagPtr proprietary =
            FirstOrNull(Tag::SearchTag(fci->Tags, TagNumberType::FileControlInformation_FCI_ProprietaryTemplate));
        if (!proprietary)
            continue;
        for (const TagPtr& child : proprietary->Tags)
            if (child->TagNumber == TagNumberType::PDOL_ProcessingOptionsDataObjectList)
                return child;
    }
    return nullptr;
}

TagVector GetAll_FileControlTemplates_ThatContainPropertaryTemplates_ForThisApplicationIdentifier(
    const TagVector& tags, QByteArrayView applicationIdentifier) {
    TagVector templates;
    for (const TagPtr& tag : tags)
        if (tag->TagNumber == TagNumberType::FileControlInformation_FCI_Template &&
            HasChild(*tag, TagNumberType::DedicatedFile_DF_Name, applicationIdentifier, true) &&
            HasChild(*tag, TagNumberType::FileControlInformation_FCI_ProprietaryTemplate))
            templates.push_back(tag);
    return templates;
}

} // namespace Korvid::SmartCardReaderLib
