#include "screens/attachment_viewer/views/status/UnsupportedModel.h"

#include "screens/attachment_viewer/AttachmentFileType.h"

namespace Korvid {

QString UnsupportedModel::GetText(const QString& title, const QString& extension) {
    // As the record writes it, only without the dot that it may be stored with.
    const QString shown = AttachmentFileType::WithoutLeadingDots(extension);
    return shown.isEmpty() ? title : title + u" ("_s + shown + u')';
}

} // namespace Korvid
