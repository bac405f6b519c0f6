/*
 * Answers attachment calls from constants, without any state. Lookups give an empty, null or false
 * result in the shape that the caller expects, while the three calls that would add or send a file
 * return a task that holds a NotSupportedException. That failure surfaces where the task is
 * awaited, not at the call itself.
 */
#pragma once

#include "data/facades/IDataAttachments.h"
#include "framework/errors/Exception.h"
#include "script_api/files/IAttachmentManager.h"
#include "sync/facades/ISyncAttachments.h"

namespace Korvid {

/// Stands in for the attachment store and its transfers until the application has them: a record's files are unknown,
/// and adding one, also from a script, fails, so that no save claims a file that would never be sent. Any thread.
class AttachmentsNotAvailable final : public IDataAttachments, public ISyncAttachments, public IAttachmentManager {
public:
    static constexpr auto Message = "Attachments are not available in this version.";

    Task<AttachmentFiles> GetAttachmentFilesAsync(QStringList) override { return TaskFromResult(AttachmentFiles()); }
    Task<AttachmentUpload> AddUploadAsync(QString) override {
        return Task<AttachmentUpload>::FromException(std::make_exception_ptr(NotSupportedException(Message)));
    }
    // Does nothing, since AddUploadAsync() never accepts an upload that could be withdrawn.
    void WithdrawUpload(const QString&) override {}
    Task<bool> IdentifiesLinksByTheirEndsAsync() override { return TaskFromResult(false); }

    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo, bool) override {
        return Task<AttachmentBaseInfo>::FromException(std::make_exception_ptr(NotSupportedException(Message)));
    }
    /// Nothing is ever transferred.
    AttachmentHandlerList DownloadItems() const override { return {}; }
    AttachmentHandlerList UploadItems() const override { return {}; }
    AttachmentHandlerList DownloadThumbnailItems() const override { return {}; }
    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString&) const override { return nullptr; }
    AttachmentHandlerList GetAttachmentHandlers(const QStringList& uids) const override {
        // One empty entry for each uid, not an empty list, so that callers can match answers to
        // uids by position: three uids give three entries.
        return AttachmentHandlerList(uids.size());
    }
    Task<std::shared_ptr<IAttachmentHandler>> GetAttachmentHandlerAsync(QString) override {
        return TaskFromResult(std::shared_ptr<IAttachmentHandler>());
    }
    Task<AttachmentHandlerList> GetAttachmentHandlersAsync(QStringList uids) override {
        return TaskFromResult(AttachmentHandlerList(uids.size()));
    }
    Task<std::vector<std::optional<AttachmentBaseInfo>>> GetAttachmentDataAsync(QStringList uids) override {
        // The parentheses make a vector of that many elements, each without a value, so that the
        // answer is as long as the question.
        return TaskFromResult(std::vector<std::optional<AttachmentBaseInfo>>(uids.size()));
    }
    Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() override {
        // No value says that nothing was prepared; a caller that starts the upload all the same
        // gets the failure below.
        return TaskFromResult(std::optional<AttachmentBaseInfo>());
    }
    Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo) override {
        return Task<>::FromException(std::make_exception_ptr(NotSupportedException(Message)));
    }
};

} // namespace Korvid
