#pragma once

#include "platform/desktop/IPickerService.h"
#include "platform/desktop/IPlatformHost.h"
#include "platform/files/FileInfo.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace Korvid {

/// The kinds of file that a caller can ask the user for.
enum class FormatCategory { Images = 0, Videos = 1, ImagesAndVideos = 2, Pdf = 3, Text = 4 };

/// The picker's filter for a category, given by its name in any case or by its number: extensions with their dot, or
/// "*" alone. An unknown name means images; no category, a blank one or an unknown number means every file.
QStringList GetFilePickerFileTypes(const std::optional<QString>& formatCategory);

/// Where the picker opens for a start location, with "*" first among its types, so that any file can be picked.
FilePickerOptions GetPickerOptions(PickerStartLocation location);

/// The picked file on the local disk. One from a network share or a device is copied into `copyFolder`. Blocks.
FileInfo MakeLocal(const QUrl& picked, const QString& copyFolder);

} // namespace Korvid
