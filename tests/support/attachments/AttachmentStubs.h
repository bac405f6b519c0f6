#pragma once

#include "framework/errors/Exception.h"
#include "script_api/files/IAttachmentManager.h"

namespace Korvid {

/// A transfer that a test describes only as far as it needs; the rest reads as an empty download.
struct AttachmentHandlerStub : IAttachmentHandler {
    QString Uid() const override { return {}; }
    StatusTypes Status() const override { return StatusTypes::Pending; }
    DirectionTypes Direction() const override { return DirectionTypes::Download; }
    std::optional<ErrorTypes> ErrorType() const override { return {}; }
    QString ErrorMessage() const override { return {}; }
    std::optional<qint64> TransferredSize() const override { return {}; }
    std::optional<qint64> TotalSize() const override { return {}; }
    std::optional<int> LastReportedQueuePosition() const override { return {}; }
    QString Thumbnail() const override { return {}; }
    QString File() const override { return {}; }
    QString FileExtension() const override { return {}; }
    std::optional<DownloadModeType> DownloadMode() const override { return {}; }
    void NotifyViewedAndTriggerDownloadIfNeeded() override {}
    Quillmark::Subscription KeepOnDevice() override { return {}; }
    void StartDownloadAsync() override {}
    void StopDownload() override {}
    Quillmark::Subscription SubscribeChanges(std::function<void(const QString&)>) override { return {}; }
};

/// An attachment store that a test describes only as far as it needs: no transfers, no known attachments.
struct AttachmentManagerStub : IAttachmentManager {
    AttachmentHandlerList DownloadItems() const override { return {}; }
    bool IsDiskShort() const override { return false; }
    AttachmentHandlerList UploadItems() const override { return {}; }
    AttachmentHandlerList DownloadThumbnailItems() const override { return {}; }
    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString&) const override { return nullptr; }
    AttachmentHandlerList GetAttachmentHandlers(const QStringList& uids) const override {
        return AttachmentHandlerList(uids.size());
    }
    Task<std::shared_ptr<IAttachmentHandler>> GetAttachmentHandlerAsync(QString uid) override {
        co_return GetAttachmentHandler(uid);
    }
    Task<AttachmentHandlerList> GetAttachmentHandlersAsync(QStringList uids) override {
        co_return GetAttachmentHandlers(uids);
    }
    Task<std::vector<std::optional<AttachmentBaseInfo>>> GetAttachmentDataAsync(QStringList uids) override {
        co_return std::vector<std::optional<AttachmentBaseInfo>>(uids.size());
    }
    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo, bool) override {
        throw NotSupportedException(u"Not stored in this test."_s);
    }
    Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() override { co_return {}; }
    Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo) override { co_return; }
};

} // namespace Korvid
