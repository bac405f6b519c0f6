#pragma once

#include <QString>

namespace Korvid {

/// The kinds of file that the viewer shows itself.
enum class FileType { Img, Pdf, Txt, Unknown };

namespace AttachmentFileType {

/// As given, without leading dots: an extension may be stored as "pdf" or as ".pdf".
QString WithoutLeadingDots(const QString& extension);
/// Lower case and without leading dots: an extension may be stored as "pdf" or as ".pdf".
QString BareExtension(const QString& extension);
/// Unknown also for no extension at all.
FileType GetFileType(const QString& extension);

} // namespace AttachmentFileType

} // namespace Korvid
