#pragma once

#include "platform/emv/TagDetails.h"

#include <QByteArrayView>

namespace Korvid::SmartCardReaderLib {

/// One entry of an Application File Locator: records Start to End of file Sfi.
struct ApplicationDataDetail {
    uint8_t Sfi = 0;
    uint8_t Start = 0;
    uint8_t End = 0;
    uint8_t NumberOfRecords = 0;
};

/// The shared dictionary entry for the tag's number, or null.
const TagDetails* GetTagDetails(const Tag& tag);
/// Whether the tree holds children for this tag: a listed template, or a listed tag with the constructed bit.
bool IsTemplateOrConstructed(const Tag& tag);
bool IsDol(const Tag& tag);

// Navigation over EMV structures. Misuse throws an Exception naming the tag numbers in decimal; a missing ADF name
// throws an InvalidOperationException.
TagVector GetApplicationTemplates(const TagVector& tags);
TagPtr GetApplicationDedicatedFile_ADF_NameTag(const Tag& applicationTemplateTag);
/// Null without one.
TagPtr GetApplicationLabelTag(const Tag& applicationTemplateTag);
/// A detached tag with the value 00 without one.
TagPtr GetApplicationPriorityIndicatorTag(const Tag& applicationTemplateTag);

uint8_t GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(const Tag& pdolSubTag);
/// The sum of the lengths that the entries ask for, wrapping at 256 as the one-byte field does.
uint8_t GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(const Tag& pdolTag);
void Set_PDOL_ProcessingOptionsDataObjectList_ResponseHeader(QByteArray& pdolResponse, uint8_t sizeOfPdolResponse);
/// Null when no template yields one.
TagPtr GetFirst_PDOL_ProcessingOptionsDataObjectList_Tag_From_FileControlInformation_FCI_Tags(const TagVector& fciTags);
/// The FCI templates whose DF name is exactly `applicationIdentifier` and that have a proprietary template.
TagVector GetAll_FileControlTemplates_ThatContainPropertaryTemplates_ForThisApplicationIdentifier(
    const TagVector& tags, QByteArrayView applicationIdentifier);

} // namespace Korvid::SmartCardReaderLib
