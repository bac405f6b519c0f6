/*
 * Sorts extensions into the kinds that the viewer shows, after stripping leading dots and lowering
 * the case, so that the comparisons are against bare lower-case text.
 */
#include "screens/attachment_viewer/AttachmentFileType.h"

#include "framework/support/Prelude.h"

namespace Korvid::AttachmentFileType {

QString WithoutLeadingDots(const QString& extension) {
    qsizetype start = 0;
    while (start < extension.size() && extension[start] == u'.')
        ++start;
    return extension.mid(start);
}

QString BareExtension(const QString& extension) {
    return WithoutLeadingDots(extension).toLower();
}

// ".JPG" becomes "jpg" and gives Img; "tar.gz" keeps its inner dot and gives Unknown.
FileType GetFileType(const QString& extension) {
    const QString bare = BareExtension(extension);
    if (bare == u"jpg" || bare == u"jpeg" || bare == u"png" || bare == u"svg")
        return FileType::Img;
    if (bare == u"pdf")
        return FileType::Pdf;
    if (bare == u"txt" || bare == u"log" || bare == u"htm" || bare == u"html")
        return FileType::Txt;
    return FileType::Unknown;
}

} // namespace Korvid::AttachmentFileType
