#include "screens/attachment_viewer/views/status/UnsupportedModel.h"

#include "screens/attachment_viewer/AttachmentFileType.h"

namespace Korvid {

QString UnsupportedModel::GetText(const QString& title, const QString& extension) {
    const QString bare = AttachmentFileType::BareExtension(extension);
    return bare.isEmpty() ? title : title + u" ("_s + bare + u')';
}

} // namespace Korvid
