/*
 * Turns a wish for a kind of file into picker filters and a start folder, and afterwards turns
 * what was picked into a file on the local disk. Category texts are looked up in one table, by
 * name first and then by number, while start locations go through a switch. MakeLocal works on the
 * address that the picker gave and copies only what is not local.
 */
#include "platform/desktop/FilePicking.h"

#include "platform/desktop/Gio.h"
#include "platform/files/FileSystem.h"

#include <QStandardPaths>

namespace Korvid {
namespace {

struct CategoryTypes {
    FormatCategory Category;
    QStringView Name;
    const char* Extensions;
};

constexpr CategoryTypes Categories[] = {
    {FormatCategory::Images, u"Images", ".png .jpg .jpeg .gif .bmp"},
    {FormatCategory::Videos, u"Videos", ".mp4 .mov .avi .wmv .m4v .mpg .mpeg .mp2 .mkv .flv .gifv .qt"},
    {FormatCategory::ImagesAndVideos, u"ImagesAndVideos",
     ".bmp .gif .jpg .png .jpeg .wmv .m4v .mpg .mpeg .mp2 .mkv .flv .gifv .qt .mp4 .avi .mov"},
    {FormatCategory::Pdf, u"Pdf", ".pdf"},
    {FormatCategory::Text, u"Text", ".txt .json .csv .htm .html"},
};

// "pdf" and "3" both give Pdf. "Music" is neither name nor number and becomes 0, the images, while
// "9" gives a value without an entry in the table, which the caller has to expect.
FormatCategory ParseCategory(const QString& text) {
    for (const CategoryTypes& types : Categories) {
        if (text.trimmed().compare(types.Name, Qt::CaseInsensitive) == 0)
            return types.Category;
    }
    return FormatCategory(text.toInt()); // 0, the images, for what is no number.
}

} // namespace

QStringList GetFilePickerFileTypes(const std::optional<QString>& formatCategory) {
    // A blank category is none, which offers every file.
    if (formatCategory && !formatCategory->trimmed().isEmpty()) {
        const auto found = std::ranges::find(Categories, ParseCategory(*formatCategory), &CategoryTypes::Category);
        if (found != std::end(Categories))
            return QString::fromLatin1(found->Extensions).split(u' ');
    }
    return {u"*"_s};
}

FilePickerOptions GetPickerOptions(PickerStartLocation location) {
    switch (location) {
    case PickerStartLocation::Images:
        return {.FileTypeFilter = {u"*"_s, u".gif"_s, u".png"_s, u".bmp"_s, u".jpg"_s, u".jpeg"_s},
                .StartFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
    case PickerStartLocation::Videos:
        return {.FileTypeFilter = {u"*"_s, u".mov"_s, u".wmv"_s, u".avi"_s, u".mp4"_s},
                .StartFolder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)};
    case PickerStartLocation::Documents:
        return {.FileTypeFilter = {u"*"_s},
                .StartFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    case PickerStartLocation::None:
        break;
    }
    // Reached for None and for a value outside the enumeration, so there is a start folder in each
    // case.
    return {.FileTypeFilter = {u"*"_s},
            .StartFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

FileInfo MakeLocal(const QUrl& picked, const QString& copyFolder) {
    if (picked.isLocalFile())
        return FileInfo(picked.toLocalFile());
    FileSystem::CreatePrivateDirectory(copyFolder);
    // The copy keeps the picked file's name, so a later pick of the same name replaces the earlier
    // copy.
    const QString copy = JoinPath(copyFolder, QFileInfo(picked.fileName()).fileName());
    GError* error = nullptr;
    // On failure GIO sets `error`, which Throw frees and turns into an IOException.
    if (!g_file_copy(Gio::FileAt(picked).get(), Gio::FileAt(QUrl::fromLocalFile(copy)).get(), G_FILE_COPY_OVERWRITE,
                     nullptr, nullptr, nullptr, &error))
        Gio::Throw(error);
    return FileInfo(copy);
}

} // namespace Korvid
