/*
 * Checks a name before it becomes part of a path and gives the first reason against it, or none.
 * The attachment check runs the general one first and then adds the folder's reserved name.
 */
#include "attachments/backends/FileNames.h"

#include "script_api/files/AttachmentFolders.h"

#include <QFile>

namespace Korvid {

std::optional<QString> FileNameRefusal(const QString& name) {
    if (name.isEmpty())
        return u"it is empty"_s;
    if (name == u"." || name == u"..")
        return u"it is \"%1\", which names a folder"_s.arg(name);
    // Comes before the control characters, which include NUL, so that the log names it exactly.
    if (name.contains(QChar(0)))
        return u"it holds a NUL character"_s;
    if (std::ranges::any_of(name, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
        return u"it holds a control character"_s;
    if (std::ranges::any_of(name, [](QChar c) { return QStringView(u"/\\").contains(c); }))
        return u"it holds a path separator"_s;
    if (std::ranges::any_of(name, [](QChar c) { return QStringView(u"<>:\"|?*").contains(c); }))
        return u"it holds one of the characters <>:\"|?*"_s;
    // Counts encoded bytes, not characters: in UTF-8, 128 letters of two bytes each make 256 and
    // are refused.
    if (const qsizetype length = QFile::encodeName(name).size(); length > LongestFileName)
        return u"it is %1 bytes long, more than the %2 of a file name"_s.arg(length).arg(LongestFileName);
    return std::nullopt;
}

std::optional<QString> AttachmentFileNameRefusal(const QString& name) {
    if (std::optional<QString> refusal = FileNameRefusal(name))
        return refusal;
    if (name == QLatin1StringView(AttachmentFolders::ThumbnailsFolderName))
        return u"it is \"%1\", the name of a folder that the attachments keep for themselves"_s.arg(name);
    return std::nullopt;
}

} // namespace Korvid
