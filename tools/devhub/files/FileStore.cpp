/*
 * Keeps files and their thumbnails by key, behind one mutex. An entry without a value still has a
 * meaning: in `files_` the key is taken but no content is stored, in `renditions_` the file has no
 * thumbnail. Seeded files stay such empty entries until a client replaces them, and lookups turn
 * to the sample functions for their content.
 */
#include "devhub/files/FileStore.h"

namespace DevHub {

FileStore::FileStore() {
    // The seeded files are computed only when they are first read.
    for (const SampleAttachment& attachment : SampleAttachments())
        files_.insert(attachment.Id, std::nullopt);
}

std::optional<StoredFile> FileStore::Find(const QString& id) const {
    const std::scoped_lock lock(mutex_);
    if (const auto file = files_.find(id); file != files_.end() && *file)
        return **file;
    for (const SampleAttachment& attachment : SampleAttachments()) {
        if (attachment.Id == id && files_.contains(id))
            return SampleFileOf(attachment);
    }
    return std::nullopt;
}

std::optional<StoredFile> FileStore::RenditionOf(const QString& id) const {
    const std::scoped_lock lock(mutex_);
    // An empty entry ends the search too, so an upload that is no picture hides the thumbnail of a
    // seeded photo with the same key.
    if (const auto rendition = renditions_.find(id); rendition != renditions_.end())
        return *rendition;
    for (const SampleAttachment& attachment : SampleAttachments()) {
        if (attachment.Id == id)
            return SampleRenditionOf(attachment);
    }
    return std::nullopt;
}

bool FileStore::Contains(const QString& id) const {
    const std::scoped_lock lock(mutex_);
    return files_.contains(id);
}

void FileStore::Reserve(const QString& id) {
    const std::scoped_lock lock(mutex_);
    files_.insert(id, std::nullopt);
}

void FileStore::Put(const QString& id, const QString& uid, QByteArray bytes, QByteArray contentType) {
    const std::scoped_lock lock(mutex_);
    // Has to read the bytes before the next line moves them away.
    renditions_.insert(id, DevHub::RenditionOf(bytes));
    files_.insert(id, StoredFile::FromBytes(std::move(bytes), std::move(contentType)));
    // Each uid keeps one record, the latest: storing "k1" and then "k2" for one uid leaves only
    // the record of "k2", while both files stay readable.
    uploads_.removeIf([&](const Upload& upload) { return upload.Uid == uid; });
    uploads_ << Upload{uid, id};
}

void FileStore::Put(const QString& id, StoredFile file) {
    const std::scoped_lock lock(mutex_);
    files_.insert(id, std::move(file));
    // The empty entry also drops the thumbnail of an earlier file with this key.
    renditions_.insert(id, std::nullopt);
}

QList<FileStore::Upload> FileStore::Uploads() const {
    const std::scoped_lock lock(mutex_);
    return uploads_;
}

} // namespace DevHub
