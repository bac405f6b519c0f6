#pragma once

#include "framework/support/Prelude.h"

#include <QString>

#include <optional>

namespace Korvid {

/// The longest file name, in bytes of the file system's encoding, that the common file systems take.
constexpr qsizetype LongestFileName = 255;

/// Why `name` cannot name a file directly in its folder, in words for the log; none when it can. It must not be empty,
/// "." or "..", longer than `LongestFileName`, or hold a path separator, a control character (NUL among them) or any
/// of <>:"|?*, which some file systems refuse. A server's uid or file name has to pass before it becomes part of a
/// path.
std::optional<QString> FileNameRefusal(const QString& name);

inline bool IsSingleFileName(const QString& name) {
    return !FileNameRefusal(name);
}

/// Why `name` cannot be an attachment's file in the attachments folder, in words for the log; none when it can. Beside
/// the reasons of `FileNameRefusal`, the folder keeps some names for itself, such as that of its thumbnails folder.
std::optional<QString> AttachmentFileNameRefusal(const QString& name);

} // namespace Korvid
