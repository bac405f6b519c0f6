#pragma once

#include "framework/tasks/Cancellation.h"
#include "platform/files/FileInfo.h"

#include <vector>

class QIODevice;

/// The blocking file-system steps that the platform's services are made of. Failures are IOExceptions. An empty path
/// is always an error, never the working directory.
namespace Korvid::FileSystem {

bool IsFile(const QString& path);
bool IsDirectory(const QString& path);
void RequireDirectory(const QString& path);
/// Whether `path` is `folder` or lies in it, once ".." and existing links are resolved.
bool IsInside(const QString& path, const QString& folder);

/// The files and folders directly in `folder`, by name.
std::vector<FileInfo> List(const QString& folder);
std::vector<FileInfo> ListFiles(const QString& folder);

void CreateDirectories(const QString& path);
/// Like CreateDirectories, and closes the folder to other users.
void CreatePrivateDirectory(const QString& path);
void DeleteDirectory(const QString& path, bool recursive);
void ClearDirectory(const QString& path);
/// A missing file counts as deleted, and is answered with false; a file that stays is an error.
bool DeleteFile(const QString& path);
/// Like DeleteFile, but logs a failure and answers false.
bool TryDeleteFile(const QString& path);
/// Moves a file or folder without ever replacing `target`.
void Move(const QString& source, const QString& target);
/// Puts a file in the place of `target` on the same volume, in one step that is on the disk when this returns.
void MoveOver(const QString& source, const QString& target);

/// Writes what the system still holds of a file or folder to the disk, so that a power cut keeps it.
void FlushToDisk(const QString& path);
/// FlushToDisk for every file and folder of the tree `folder`, links left out.
void FlushTreeToDisk(const QString& folder);

/// Makes the rest of `content` the content of `path` in one step.
void Replace(const QString& path, QIODevice& content, const CancellationToken& token = {});
void Replace(const QString& path, const QByteArray& content);
/// Like Replace, and no other user can read the file at any time.
void ReplacePrivately(const QString& path, const QByteArray& content);
void CopyFile(const QString& source, const QString& target, bool overwrite);
/// Deletes `target` and puts a copy of the tree `source` there.
void ReplaceByCopy(const QString& source, const QString& target);

} // namespace Korvid::FileSystem
