/*
 * Gives handler tests a temporary data folder, a real FileManager on it, a manual clock and an
 * owner that records instead of transferring. Handlers made by NewHandler report to that shared
 * owner, and a test then reads what they asked for from its two lists.
 */
#pragma once

#include "attachments/handlers/AttachmentHandler.h"
#include "attachments/handlers/IAttachmentManagerInternal.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileManager.h"
#include "support/services/ScopedService.h"
#include "support/time/ManualClock.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {

/// Records what handlers ask of their manager.
struct RecordingOwner : IAttachmentManagerInternal {
    // Completes at once and notes the uid alone, so a started handler makes no transfer.
    Task<> StartDownloadAsync(std::shared_ptr<AttachmentHandler> handler) override {
        Started.push_back(handler->Uid());
        co_return;
    }
    void StopDownload(AttachmentHandler&) override { throw NotSupportedException(u"Stopped only by its transfer."_s); }
    Task<> UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler> handler) override {
        // Stores a record made at the time of the call, so several saves of one handler can be
        // compared in order.
        Saved.push_back(handler->ToRecord());
        co_return;
    }

    QStringList Started;
    std::vector<AttachmentHandlerRecord> Saved;
};

/// A data folder with its attachments folder, a clock, and an owner for handlers.
class HandlerFixture : public testing::Test {
protected:
    using Status = AttachmentHandler::StatusTypes;
    using Direction = AttachmentHandler::DirectionTypes;

    // The body runs after the members are set up, so DataFolder exists by now; mkpath makes both
    // levels at once.
    HandlerFixture() { QDir(DataFolder.path()).mkpath(u"attachments/thumbnails"_s); }

    std::shared_ptr<AttachmentHandler> NewHandler(const QString& uid, Status status,
                                                  Direction direction = Direction::Download) {
        return Quillmark::Make<AttachmentHandler>(uid, uid + u".jpg"_s, status, direction, std::nullopt, u".jpg"_s,
                                                  Owner);
    }

    QString AttachmentPath(const QString& name) const { return DataFolder.filePath(u"attachments/"_s + name); }

    void WriteAttachment(const QString& name) const {
        QFile file(AttachmentPath(name));
        // A failed assertion leaves this helper but does not stop the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
    }

    // Declared first because Files takes its path on construction; members go in reverse order, so
    // the folder is deleted last.
    QTemporaryDir DataFolder;
    ScopedService Files{Service::FileManager, std::make_shared<FileManager>(DataFolder.path())};
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>();
    ScopedService ClockService{Service::DateTimeService, Clock};
    std::shared_ptr<RecordingOwner> Owner = std::make_shared<RecordingOwner>();
};

} // namespace Korvid
