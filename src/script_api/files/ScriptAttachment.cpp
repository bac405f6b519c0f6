/*
 * Builds the map that describes a stored file to a script: uid "a1" with extension "pdf" gives
 * "a1.pdf" under "$binaryData".
 */
#include "script_api/files/ScriptAttachment.h"

namespace Korvid::ScriptAttachment {

ValueMap Describe(const AttachmentBaseInfo& info, const QString& title) {
    ValueMap description{{u"$binaryData"_s, info.FileName()},
                         {u"FileExtension"_s, info.FileExtension},
                         {u"ContentSize"_s, info.ContentSize}};
    // A title that is empty but not null is still written.
    if (!title.isNull())
        description.Set(u"Title"_s, title);
    return description;
}

} // namespace Korvid::ScriptAttachment
