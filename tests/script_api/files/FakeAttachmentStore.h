/*
 * Stands in for the attachment store in tests: a save copies the source into the folder and
 * records the resulting path, so that a test can find the copy.
 */
#pragma once

#include "platform/files/FileSystem.h"
#include "support/attachments/AttachmentStubs.h"

#include <QDir>
#include <QUuid>

namespace Korvid {

/// Copies each file into a folder under a new uid, as the attachment store does.
class FakeAttachmentStore : public AttachmentManagerStub {
public:
    explicit FakeAttachmentStore(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo file, bool) override {
        AttachmentBaseInfo info{QUuid::createUuid().toString(QUuid::WithoutBraces), file.DisplayExtension(),
                                file.Length()};
        info.PathOnClient = folder_ + u'/' + info.Uid + u'.' + info.FileExtension;
        // QFile::copy does not overwrite and reports failure only by its result, so the throw
        // keeps a failed copy out of Saved.
        if (!QFile::copy(file.FullName(), info.PathOnClient))
            throw IOException(u"copy failed"_s);
        Saved.append(info.PathOnClient);
        co_return info;
    }

    QStringList Saved;

private:
    QString folder_;
};

} // namespace Korvid
