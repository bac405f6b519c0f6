#pragma once

#include "script_api/files/IAttachmentHandler.h"

#include <QString>

namespace Korvid {

/// A file on this device that the attachment viewer shows as a finished upload: nothing is ever transferred.
class StaticFileAttachmentHandler final : public IAttachmentHandler {
public:
    explicit StaticFileAttachmentHandler(QString path) : path_(std::move(path)) {}

    QString Uid() const override { return u"<staticFile>"_s; }
    StatusTypes Status() const override { return StatusTypes::Finished; }
    DirectionTypes Direction() const override { return DirectionTypes::Upload; }
    std::optional<ErrorTypes> ErrorType() const override { return std::nullopt; }
    QString ErrorMessage() const override { return {}; }
    std::optional<qint64> TransferredSize() const override { return std::nullopt; }
    std::optional<qint64> TotalSize() const override { return std::nullopt; }
    std::optional<int> LastReportedQueuePosition() const override { return std::nullopt; }
    QString Thumbnail() const override { return {}; }
    QString File() const override { return path_; }
    /// Without its dot; empty for none.
    QString FileExtension() const override;
    std::optional<DownloadModeType> DownloadMode() const override { return std::nullopt; }
    void NotifyViewedAndTriggerDownloadIfNeeded() override {}
    Quillmark::Subscription KeepOnDevice() override { return {}; }
    /// There is nothing to download: throws NotSupportedException.
    void StartDownloadAsync() override;
    void StopDownload() override;
    Quillmark::Subscription SubscribeChanges(std::function<void(const QString&)>) override { return {}; }

private:
    const QString path_;
};

} // namespace Korvid
