#pragma once

#include "foundation/values/Value.h"
#include "script_api/files/IAttachmentManager.h"

namespace Korvid::ScriptAttachment {

/// What a script puts on a record for a new attachment: "$binaryData" (uid and extension), "FileExtension",
/// "ContentSize" and, unless `title` is null, "Title".
ValueMap Describe(const AttachmentBaseInfo& info, const QString& title = {});

} // namespace Korvid::ScriptAttachment
