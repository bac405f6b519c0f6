#pragma once

#include "foundation/media/MediaStorageOptions.h"
#include "foundation/values/DateTime.h"

#include <functional>

/// Builds the paths under which captured media are stored; `now` is the local time.
namespace Korvid::MediaFileHelpers {

using ExistsTest = std::function<bool(const QString& path)>;

/// A blank name becomes "IMG_" or "VID_" and the time, and one without extension gets ".jpg" or ".mp4".
QString GetMediaFileWithPath(bool isPhoto, const QString& root, const QString& folder, const QString& name,
                             DateTime now);
QString GetMediaFileWithPath(const MediaStorageOptions& options, const QString& root, DateTime now);

/// Adds "_1", "_2" and so on to the name until the path is free.
QString GetUniqueMediaFileWithPath(bool isPhoto, const QString& folder, const QString& name, const ExistsTest& exists);
/// The extension is always the default one.
QString GetUniqueMediaFileWithPath(const MediaStorageOptions& options, const QString& root, DateTime now,
                                   const ExistsTest& exists);

/// Throws ArgumentException unless the directory lies within the media root.
void VerifyOptions(const MediaStorageOptions& options);

} // namespace Korvid::MediaFileHelpers
