/*
 * Gives attachment tests a scripted transfer backend and a fixture that runs a real
 * `AttachmentManager` over a test database and a temporary folder. Transfers of every kind meet in
 * `TransferAsync`, which records them and then either plays the next scripted answer or writes a
 * file. The fixture counts finished runs in `Runs`, and its waiting helpers compare against that
 * count. A test prepares records, answers and scripts first, then calls `Start`, and after that
 * may call `Adopt` for further runs.
 */
#include "attachments/AttachmentsFixture.h"

#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "platform/files/FileManager.h"
#include "platform/images/ImageService.h"

#include <QDir>

namespace Korvid {

// Keeps the order in which the transfers began, and repeats an id that was asked for twice.
QStringList ScriptedBackend::Ids(const QString& kind) const {
    QStringList ids;
    for (const Transfer& transfer : Transfers) {
        if (transfer.Kind == kind)
            ids.append(transfer.Id);
    }
    return ids;
}

Task<std::optional<TransferOutcome>> ScriptedBackend::StartUploadAsync(QString id, QString fileName, QString folder,
                                                                       ProgressHandler) {
    return TransferAsync({u"upload"_s, std::move(id), std::move(fileName), std::move(folder)});
}

void ScriptedBackend::StopDownload() {
    ++DownloadStops;
    // `Stopped` is never reset here, so after one stop or abort a later `UntilStopped` answer ends
    // at once.
    Stopped.TrySetCompleted();
}

void ScriptedBackend::AbortDownload() {
    ++DownloadAborts;
    Stopped.TrySetCompleted();
}

Task<std::optional<TransferOutcome>> ScriptedBackend::StartThumbnailDownloadAsync(QString id, QString name,
                                                                                  QString folder) {
    return TransferAsync({u"thumbnail"_s, std::move(id), std::move(name), std::move(folder)});
}

Task<std::optional<TransferOutcome>> ScriptedBackend::StartFileDownloadAsync(QString id, QString name, QString folder,
                                                                             ProgressHandler progress,
                                                                             std::optional<qint64>) {
    const QByteArray content = Contents.value(id, "content of " + id.toUtf8());
    // Reports the whole size in one step, before a scripted answer has its say. An id "A1" without
    // an entry in `Contents` reports 13 bytes, the length of "content of A1".
    progress(content.size());
    return TransferAsync({u"file"_s, std::move(id), std::move(name), std::move(folder)});
}

Task<std::optional<TransferOutcome>> ScriptedBackend::TransferAsync(Transfer transfer) {
    // Recorded before any answer runs, so a transfer that waits or fails is counted too; `Start`
    // with `untilTransfers` depends on that.
    Transfers.push_back(transfer);
    if (!Answers.empty()) {
        // The answer leaves the queue before it is awaited, so a transfer that begins meanwhile
        // takes the next one. The local also keeps the lambda's captures alive while its coroutine
        // is suspended.
        const Answer answer = std::move(Answers.front());
        Answers.pop_front();
        co_return co_await answer(transfer);
    }
    // Opening a `QFile` for writing does not create missing folders.
    QDir().mkpath(transfer.Folder);
    QFile file(JoinPath(transfer.Folder, transfer.Name));
    if (!file.open(QIODevice::WriteOnly))
        throw IOException(u"Cannot write "_s + file.fileName());
    file.write(Contents.value(transfer.Id, "content of " + transfer.Id.toUtf8()));
    co_return Result::Success;
}

AttachmentsFixture::AttachmentsFixture()
    : Files(Service::FileManager, std::make_shared<FileManager>(DataFolder.path())) {
    SignIn->User = AuthenticationUser{};
    SignIn->User->BackendProviderType = BackendProviderType::Tambrel;
}

AttachmentsFixture::~AttachmentsFixture() {
    // A transfer that still waits ends, so that its run lets go of what it holds.
    Backend->Stopped.TrySetCompleted();
    // Null when the test never made a manager.
    if (Manager) {
        try {
            AwaitCompletion(Manager->LastAdoptionRun());
        } catch (...) {
        }
        RunQueuedWork();
    }
}

void AttachmentsFixture::Start(std::optional<int> untilTransfers) {
    MakeManager();
    finished_ = Manager->AttachmentsFinished.Subscribe([this] { ++Runs; });
    if (untilTransfers) {
        // The run may still be going on when this returns; the destructor lets a waiting transfer
        // end.
        WaitUntil([&] { return int(Backend->Transfers.size()) >= *untilTransfers; });
        RunQueuedWork();
    } else {
        WaitForRuns(1);
    }
}

ScriptedBackend::Answer AttachmentsFixture::UntilStopped() const {
    return [stopped = Backend->Stopped](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await stopped.GetTask();
        co_return IDownloadManagerBackend::Result::Canceled;
    };
}

void AttachmentsFixture::MakeManager() {
    const auto images = std::make_shared<ImageService>();
    Manager = Quillmark::Make<AttachmentManager>(
        Database.Manager(), Synchronization, Downloads, SignIn, [images] { return images; }, nullptr,
        [this] { return Scripts; }, Options);
}

void AttachmentsFixture::WaitForRuns(int runs) {
    // `runs` is a total since `Start`, not a number of further runs.
    WaitUntil([&] { return Runs >= runs; });
    RunQueuedWork();
}

void AttachmentsFixture::Adopt() {
    const int before = Runs;
    const QString transaction =
        Await(Database->StartTransactionAndBreakSealAsync(TransactionSource::Background, TransactionType::Write));
    // Raised while the write transaction is open: with `Runs` at 1, it must still be 1 after the
    // round trips, and reach 2 only after the commit.
    Synchronization->AdoptingData.Raise();
    // Enough round trips to the database for a run that did not wait to get through.
    for (int trip = 0; trip < 30; ++trip)
        Await(Database->DoAttachmentTablesExistAsync());
    EXPECT_EQ(Runs, before) << "a run began inside the adoption's transaction";
    Await(Database->CommitTransactionAsync(transaction));
    WaitForRuns(before + 1);
}

void AttachmentsFixture::AddRecord(const QString& uid, const QString& id, std::optional<qint64> size,
                                   const QString& extension) {
    const auto& hashIds = SampleModel()->HashIds();
    const int attachment = hashIds.GetHashNumber(u"Order._attachmentLink._attachment"_s);
    const int link = hashIds.GetHashNumber(u"Order._attachmentLink"_s);
    const QString sizeText = size ? QString::number(*size) : u"NULL"_s;
    // A null id is stored as NULL, an empty one as an empty string.
    const QString idText = id.isNull() ? u"NULL"_s : u"'"_s + id + u"'"_s;
    Database.Execute(Format("INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id, ContentSize, "
                            "FileExtension) VALUES ('{}', {}, 0, {}, {}, '{}');"
                            "INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, `$localStatus`, _attachment) VALUES "
                            "('link-{}', {}, 0, '{}')",
                            uid, attachment, idText, sizeText, extension, uid, link, uid));
}

void AttachmentsFixture::StoreHandler(AttachmentHandlerRecord record) {
    Await(Database->UpsertObjectsAsync(std::vector{std::move(record)}));
}

HandlerPtr AttachmentsFixture::Handler(const QString& uid) const {
    // The cast is unchecked and relies on the manager's handlers being `AttachmentHandler`
    // objects; a null pointer stays null.
    return std::static_pointer_cast<AttachmentHandler>(Manager->GetAttachmentHandler(uid));
}

QStringList AttachmentsFixture::Uids(const AttachmentHandlerList& handlers) const {
    QStringList uids;
    for (const auto& handler : handlers)
        uids.append(handler->Uid());
    return uids;
}

QString AttachmentsFixture::AttachmentPath(const QString& name) const {
    return DataFolder.filePath(u"attachments/"_s + name);
}

} // namespace Korvid
