#include "attachments/handlers/AttachmentHandler.h"

#include "attachments/handlers/IAttachmentManagerInternal.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "platform/files/IFileManager.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "script_api/files/AttachmentFolders.h"

namespace Korvid {

namespace {

QString Shown(const std::optional<DateTime>& value) {
    return value ? value->ToString() : u"-/-"_s;
}

} // namespace

AttachmentHandler::AttachmentHandler(QString uid, QString originalFileName, StatusTypes status,
                                     DirectionTypes direction, std::optional<int> queuePosition, QString fileExtension,
                                     std::weak_ptr<IAttachmentManagerInternal> owner)
    : uid_(std::move(uid)), owner_(std::move(owner)) {
    SetStatus(status);
    SetDirection(direction);
    SetLastReportedQueuePosition(queuePosition);
    SetOriginalFileName(std::move(originalFileName));
    SetFileExtension(std::move(fileExtension));
}

std::shared_ptr<AttachmentHandler> AttachmentHandler::FromRecord(const AttachmentHandlerRecord& record,
                                                                 std::weak_ptr<IAttachmentManagerInternal> owner) {
    auto handler =
        Quillmark::Make<AttachmentHandler>(record.Uid, record.OriginalFileName, record.Status, record.Direction,
                                           record.LastReportedQueuePosition, record.FileExtension, std::move(owner));
    handler->SetFileName(record.File);
    handler->SetThumbnailName(record.Thumbnail);
    handler->SetErrorMessage(record.ErrorMessage);
    handler->SetErrorType(record.ErrorType);
    handler->SetRetryAt(record.RetryAt);
    handler->SetViewedAt(record.ViewedAt);
    handler->SetTotalSize(record.TotalSize);
    handler->SetDownloadMode(record.DownloadMode.value_or(DownloadModeType::Offline));
    return handler;
}

AttachmentHandlerRecord AttachmentHandler::ToRecord() const {
    return {.Uid = uid_,
            .Direction = Direction(),
            .Status = Status(),
            .File = FileName(),
            .Thumbnail = ThumbnailName(),
            .ErrorMessage = ErrorMessage(),
            .ErrorType = ErrorType(),
            .LastReportedQueuePosition = LastReportedQueuePosition(),
            .RetryAt = RetryAt(),
            .ViewedAt = ViewedAt(),
            .OriginalFileName = OriginalFileName(),
            .TotalSize = TotalSize(),
            .FileExtension = FileExtension(),
            .DownloadMode = DownloadMode()};
}

QString AttachmentHandler::File() const {
    const QString name = FileName();
    return name.isEmpty()
               ? QString()
               : AttachmentFolders::Resolve(AttachmentFolders::Attachments(*Service::FileManager.Get()), name);
}

QString AttachmentHandler::Thumbnail() const {
    const QString name = ThumbnailName();
    return name.isEmpty()
               ? QString()
               : AttachmentFolders::Resolve(AttachmentFolders::Thumbnails(*Service::FileManager.Get()), name);
}

void AttachmentHandler::SetTransferredSize(std::optional<qint64> value) {
    const bool completes = value == TotalSize();
    transferredSizeThrottling_.Throttle([this, value] { TransferredSize_.Set(value); }, completes);
}

void AttachmentHandler::ReportTransferred(qint64 value) {
    if (Status() == StatusTypes::Synchronizing)
        SetTransferredSize(value);
}

void AttachmentHandler::SetTransferredSizeAtOnce(std::optional<qint64> value) {
    transferredSizeThrottling_.Throttle([this, value] { TransferredSize_.Set(value); }, true);
}

void AttachmentHandler::Queue(DirectionTypes direction) {
    SetStatus(StatusTypes::Pending);
    SetDirection(direction);
}

void AttachmentHandler::QueueOnRequest() {
    Queue(DirectionTypes::Download);
    SetRetryAt(std::nullopt);
}

void AttachmentHandler::Begin() {
    SetStatus(StatusTypes::Synchronizing);
    SetTransferredSizeAtOnce(0);
}

void AttachmentHandler::Finish(DateTime now) {
    SetTransferredSizeAtOnce(TotalSize());
    SetStatus(StatusTypes::Finished);
    SetErrorType(std::nullopt);
    SetErrorMessage({});
    SetLastReportedQueuePosition(std::nullopt);
    SetViewedAt(now);
    SetRetryAt(std::nullopt);
}

void AttachmentHandler::Fail(const TransferRetry::Failure& failure, DateTime now) {
    SetTransferredSizeAtOnce(0);
    SetStatus(StatusTypes::Error);
    SetErrorType(failure.Kind);
    SetErrorMessage(Texts::General(QString::fromLatin1(failure.MessageKey)));
    if (failure.RetryAfter)
        SetRetryAt(now + TimeSpan::FromMinutes(double(failure.RetryAfter->count())));
    if (failure.LeavesQueue)
        SetLastReportedQueuePosition(std::nullopt);
}

void AttachmentHandler::YieldFiles(DateTime now) {
    Fail(TransferRetry::Refusal("AttachmentHandler_Name_Taken"), now);
    SetFileName(QString());
    SetThumbnailName(QString());
}

void AttachmentHandler::Interrupt() {
    SetTransferredSizeAtOnce(0);
    SetStatus(StatusTypes::Pending);
}

void AttachmentHandler::LeaveOnServer() {
    SetDirection(DirectionTypes::Download);
    SetStatus(StatusTypes::Remote);
    SetDownloadMode(DownloadModeType::OnDemand);
}

void AttachmentHandler::NotifyViewedAndTriggerDownloadIfNeeded() {
    SetViewedAt(Service::DateTimeService->Now());
    Detach(DownloadIfNeededAsync());
}

Quillmark::Subscription AttachmentHandler::KeepOnDevice() {
    ++keptOnDevice_;
    return Quillmark::Subscription([self = std::weak_ptr(Shared(this))] {
        if (const auto handler = self.lock())
            --handler->keptOnDevice_;
    });
}

Task<> AttachmentHandler::DownloadIfNeededAsync() {
    const auto self = Shared(this);
    const bool fetches = co_await AttachmentElementsUtility::CanStartDownloadAsync(self);
    const std::shared_ptr<IAttachmentManagerInternal> owner = owner_.lock();
    if (!owner)
        co_return;
    if (fetches)
        co_await owner->StartDownloadAsync(self);
    else
        co_await owner->UpdateAttachmentHandlerAsync(self);
}

void AttachmentHandler::StartDownloadAsync() {
    if (const auto owner = owner_.lock())
        Detach(owner->StartDownloadAsync(Shared(this)));
}

void AttachmentHandler::StopDownload() {
    if (const auto owner = owner_.lock())
        owner->StopDownload(*this);
}

Quillmark::Subscription AttachmentHandler::SubscribeChanges(std::function<void(const QString& property)> handler) {
    return PropertyChanged.Subscribe(std::move(handler));
}

Task<> AttachmentHandler::DeleteLocalFilesAsync() {
    if (FileName().isEmpty())
        return Task<>();
    return Service::FileManager->DeleteFileAsync(File());
}

QString AttachmentHandler::ToString() const {
    const auto position = LastReportedQueuePosition();
    QString text = Format("Attachment Handler: UID='{}'; Status='{}'; Direction='{}'; Position='{}'; ViewedAt='{}';",
                          uid_, NameOf(Status()), NameOf(Direction()), position ? QString::number(*position) : u"-/-"_s,
                          Shown(ViewedAt()));
    if (Status() == StatusTypes::Error) {
        const auto errorType = ErrorType();
        text += Format("\n Error Type='{}'; Message='{}'; RetryAt='{}';", errorType ? NameOf(*errorType) : QString(),
                       ErrorMessage(), Shown(RetryAt()));
    }
    return text;
}

} // namespace Korvid
