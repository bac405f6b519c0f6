/*
 * Takes what follows the last dot of the file name, so "a.tar.gz" gives "gz".
 */
#include "ui/theme/text/FileTypeText.h"

#include "foundation/texts/Texts.h"

#include <QFileInfo>

namespace Korvid {

QString FileTypeText(const QString& path) {
    const QString extension = QFileInfo(path.trimmed()).suffix();
    return extension.isEmpty() ? Texts::General("UnknownFileType") : extension;
}

} // namespace Korvid
