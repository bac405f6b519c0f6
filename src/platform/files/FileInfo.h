#pragma once

#include <QString>

namespace Korvid {

/// Describes one file or folder by its path. A plain value; making one does not touch the disk.
class FileInfo {
public:
    enum class FileType { File = 0, Directory = 1 };

    explicit FileInfo(const QString& path, FileType type = FileType::File);

    /// The present size in bytes, 0 for a folder. Throws IOException when the item does not exist.
    qint64 Length() const;
    /// A file's name without its extension; a folder's whole name.
    QString DisplayName() const;
    QString Name() const;
    const QString& FullName() const { return fullName_; }
    /// With its dot, such as ".pdf"; empty when there is none. Not supported for a folder.
    QString Extension() const;
    /// Without a dot, such as "pdf".
    QString DisplayExtension() const;
    QString DirectoryName() const;
    FileType Type() const { return type_; }
    /// Deletes the file at once. Not supported for a folder.
    void Delete() const;

    bool operator==(const FileInfo&) const = default;

private:
    void RequireFile() const;

    QString fullName_;
    FileType type_;
};

/// `folder` and `name` with one separator between them; an absolute `name` stands alone.
QString JoinPath(const QString& folder, const QString& name);

} // namespace Korvid
