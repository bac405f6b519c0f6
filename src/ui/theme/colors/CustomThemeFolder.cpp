/*
 * Finds, reads and deletes the theme files that a package has put below the application data path.
 * Load asks ChooseFile for a file and parses it, handing on the folder so that logo names can be
 * resolved against it. A file that cannot be opened makes Load throw, whereas Delete logs an
 * IOException and returns normally.
 */
#include "ui/theme/colors/CustomThemeFolder.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"

#include <QFile>

namespace Korvid {

CustomThemeFolder::CustomThemeFolder(const QString& applicationDataPath)
    : path_(applicationDataPath + "/customizing/package/theme") {}

std::optional<ThemeDocument> CustomThemeFolder::Load(Theme theme) const {
    const auto path = ChooseFile(theme);
    // Having no file is an ordinary case, which the caller sees as an empty result and not as an
    // error.
    if (!path)
        return {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(Format("'{}' could not be read: {}", *path, file.errorString()));
    // Decoding to text first means that Parse gets UTF-8 bytes.
    return ThemeDocument::Parse(DecodeText(file.readAll()).toUtf8(), path_);
}

void CustomThemeFolder::Delete() const {
    try {
        if (FileSystem::IsDirectory(path_))
            FileSystem::DeleteDirectory(path_, true);
    } catch (const IOException&) {
        Log::LogErrorException(std::current_exception(), "The custom theme could not be deleted.");
    }
}

std::optional<QString> CustomThemeFolder::ChooseFile(Theme theme) const {
    const QString light = path_ + "/lightTheme.json";
    const QString dark = path_ + "/darkTheme.json";
    const struct {
        bool Applies;
        QString File;
        QString Message;
    } choices[] = {
        {theme == Theme::Light, light, "Override apps default theme with custom light theme"},
        {theme == Theme::Dark, dark, "Override apps default theme with custom dark theme"},
        {true, light, "Overriding apps default theme with custom light theme failed. Using Light instead"},
        {true, dark, "Overriding apps default theme with custom light theme failed. Using Dark instead"},
    };
    // The first row that applies and whose file exists wins. For the dark theme with only
    // lightTheme.json present, row one does not apply, row two finds no file and row three takes
    // the light file. The order therefore puts the exact match before the substitutes.
    for (const auto& choice : choices) {
        if (choice.Applies && FileSystem::IsFile(choice.File)) {
            Log::LogInfo(choice.Message);
            return choice.File;
        }
    }
    Log::LogInfo("Overriding apps default theme with custom light or dark theme failed. No custom theme exists.");
    return {};
}

} // namespace Korvid
