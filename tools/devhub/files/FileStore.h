#pragma once

#include "devhub/files/SampleFiles.h"

#include <QMap>

#include <mutex>
#include <optional>

namespace DevHub {

/// The files of the document service and of the CRM, by the backend's key: the seeded orders' files and those that
/// clients upload. Any thread may call it.
class FileStore {
public:
    /// An uploaded file that belongs to an attachment record of the hub.
    struct Upload {
        QString Uid;
        QString Id;
    };

    FileStore();

    std::optional<StoredFile> Find(const QString& id) const;
    std::optional<StoredFile> RenditionOf(const QString& id) const;
    /// Whether the key is taken, by a file or by an entity still waiting for its content.
    bool Contains(const QString& id) const;

    /// An entity of the document service, which gets its content later.
    void Reserve(const QString& id);
    /// Stores a client's file as the content of the attachment `uid`.
    void Put(const QString& id, const QString& uid, QByteArray bytes, QByteArray contentType);
    /// A file of any size, as a test or a benchmark needs it.
    void Put(const QString& id, StoredFile file);
    QList<Upload> Uploads() const;

private:
    mutable std::mutex mutex_;
    QMap<QString, std::optional<StoredFile>> files_;
    QMap<QString, std::optional<StoredFile>> renditions_;
    QList<Upload> uploads_;
};

} // namespace DevHub
