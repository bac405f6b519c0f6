#include "attachments/cleanup/AttachmentCleanUp.h"
#include "attachments/manager/AttachmentInitialization.h"
#include "attachments/manager/HandlerPersistence.h"
#include "attachments/uploads/AttachmentUploads.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "database/model/BusinessModel.h"
#include "foundation/guid/GuidService.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/files/FileManager.h"
#include "platform/images/ImageService.h"
#include "script_api/files/AttachmentFolders.h"
#include "support/core/Await.h"
#include "support/core/SmallDisk.h"
#include "support/database/TestDatabase.h"
#include "support/desktop/QuietPlatform.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/time/ManualClock.h"

#include <QDir>
#include <QImage>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using Status = AttachmentHandler::StatusTypes;
using Direction = AttachmentHandler::DirectionTypes;
using Mode = AttachmentHandler::DownloadModeType;

/// A platform that is a phone, or a desktop.
class Device final : public QuietPlatform {
public:
    bool IsDesktop = true;
    bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const override { return IsDesktop; }
};

TEST(DiskShortage, FollowsTheShareOnSmallDisksAndTheBytesOnLargeOnes) {
    struct Case {
        double Capacity;
        double Free;
        bool IsDesktop;
        bool IsShort;
    };
    for (const Case& test : std::initializer_list<Case>{
             {64e9, 900e6, false, true},
             {64e9, 1'000'000'001, false, false},
             {8e9, 0.8e9, false, true},
             {8e9, 0.808e9, false, false},
             {50e9, 5e9, true, true},
             {50e9, 6e9, true, false},
             {500e9, 10e9, true, true},
             {500e9, 10.1e9, true, false},
         }) {
        const DiskInfos disk{test.Capacity, test.Free, test.Free / test.Capacity * 100};
        EXPECT_EQ(DiskSpace::IsShort(disk, test.IsDesktop), test.IsShort)
            << test.Capacity << " " << test.Free << " " << test.IsDesktop;
    }
}

/// The file system, with each folder listing held until a test lets it go, as on a slow disk.
class HeldListings final : public FileManager {
public:
    using FileManager::FileManager;

    Task<std::vector<FileInfo>> GetDirectoryListingAsync(QString path) override {
        ++Listings;
        co_await Released.GetTask();
        co_return co_await FileManager::GetDirectoryListingAsync(std::move(path));
    }

    Task<> DeleteFileAsync(QString path) override {
        if (OnDelete)
            OnDelete(path);
        return FileManager::DeleteFileAsync(std::move(path));
    }

    int Listings = 0;
    Quillmark::TaskCompletionSource<> Released;
    std::function<void(const QString&)> OnDelete;
};

/// The clean-up over a data folder on a small disk of its own, a real database of the sample model and handlers in
/// the store.
class CleanUp : public testing::Test {
protected:
    CleanUp() {
        files_->Released.SetCompleted();
        context_->Files = files_;
        context_->Database = database_.Manager();
        context_->AttachmentDirectoryPath = AttachmentFolders::Attachments(*files_);
        context_->ThumbnailDirectoryPath = JoinPath(context_->AttachmentDirectoryPath, u"thumbnails"_s);
        QDir().mkpath(context_->ThumbnailDirectoryPath);
    }

    HandlerPtr Add(const QString& uid, Status status, Direction direction, std::optional<Mode> mode,
                   std::optional<int> viewedDaysAgo, qint64 size = 0) {
        const auto handler = std::make_shared<AttachmentHandler>(uid, uid + u".bin"_s, status, direction, std::nullopt,
                                                                 u"bin"_s, std::weak_ptr<IAttachmentManagerInternal>());
        handler->SetFileName(uid + u".bin"_s);
        handler->SetDownloadMode(mode);
        if (viewedDaysAgo)
            handler->SetViewedAt(clock_->Now() - TimeSpan::FromDays(*viewedDaysAgo));
        Await(context_->Handlers.AddAttachmentHandlerAsync(uid, handler));
        if (size > 0)
            WriteFile(uid + u".bin"_s, size);
        return handler;
    }

    void WriteFile(const QString& name, qint64 size, const QString& folder = {}) {
        QFile file(JoinPath(folder.isEmpty() ? context_->AttachmentDirectoryPath : folder, name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(size, 'a')), size);
    }

    /// An attachment record of an order; without `id` the backend has not confirmed it yet.
    void AddRecord(const QString& uid, const QString& id, bool isLinked = true) {
        const auto& hashIds = SampleModel()->HashIds();
        database_.Execute(Format("INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id) VALUES "
                                 "('{}', {}, 0, {})",
                                 uid, hashIds.GetHashNumber(u"Order._attachmentLink._attachment"_s),
                                 id.isEmpty() ? u"NULL"_s : u"'"_s + id + u"'"_s));
        if (isLinked) {
            database_.Execute(Format("INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, `$localStatus`, _attachment) "
                                     "VALUES ('link-{}', {}, 0, '{}')",
                                     uid, hashIds.GetHashNumber(u"Order._attachmentLink"_s), uid));
        }
    }

    void Store(const HandlerPtr& handler) { Await(persistence_->UpdateAttachmentHandlerAsync(handler)); }

    QStringList Files(const QString& folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    SmallDisk disk_{"4m"};
    std::shared_ptr<HeldListings> files_ = std::make_shared<HeldListings>(disk_.Path());
    ScopedService filesService_{Service::FileManager, files_};
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    ScopedService clockService_{Service::DateTimeService, clock_};
    TestDatabase database_;
    std::shared_ptr<Device> device_ = std::make_shared<Device>();
    ScopedService platform_{Service::PlatformServices, device_};
    std::shared_ptr<AttachmentContext> context_ = std::make_shared<AttachmentContext>();
    std::shared_ptr<HandlerPersistence> persistence_ = std::make_shared<HandlerPersistence>(context_);
    std::shared_ptr<AttachmentCleanUp> cleanUp_ =
        std::make_shared<AttachmentCleanUp>(context_, persistence_, std::make_shared<DiskSpace>(files_, disk_.Path()));
};

TEST_F(CleanUp, DeletesOnDemandFilesFirstThenTheLongestUnviewedButNeverAnUnconfirmedUpload) {
    if (!disk_.IsMounted())
        GTEST_SKIP() << "mounting a small disk needs the right to";
    const HandlerPtr upload = Add(u"upload"_s, Status::Finished, Direction::Upload, std::nullopt, 30, 400'000);
    const HandlerPtr old = Add(u"old"_s, Status::Finished, Direction::Download, Mode::Offline, 20, 400'000);
    const HandlerPtr recent = Add(u"recent"_s, Status::Finished, Direction::Download, Mode::Offline, 1, 400'000);
    const HandlerPtr never =
        Add(u"never"_s, Status::Finished, Direction::Download, Mode::Offline, std::nullopt, 400'000);
    const HandlerPtr onDemand = Add(u"ondemand"_s, Status::Remote, Direction::Download, Mode::OnDemand, 0, 400'000);
    const HandlerPtr pending = Add(u"pending"_s, Status::Pending, Direction::Download, Mode::Offline, 40, 400'000);
    AddRecord(u"upload"_s, {});
    for (const QString& uid : {u"old"_s, u"recent"_s, u"never"_s, u"ondemand"_s, u"pending"_s})
        AddRecord(uid, u"id-"_s + uid);
    // Nothing free: one file frees less than a tenth of the disk, two more.
    disk_.Fill();
    ASSERT_TRUE(Await(std::make_shared<DiskSpace>(files_, disk_.Path())->ShouldCleanUpSpaceAsync()));
    const LogCapture log;

    Await(cleanUp_->CleanUpSpaceAsync());

    EXPECT_THAT(Files(context_->AttachmentDirectoryPath),
                testing::ElementsAre(u"never.bin"_s, u"pending.bin"_s, u"recent.bin"_s, u"upload.bin"_s));
    for (const HandlerPtr& cleaned : {onDemand, old}) {
        EXPECT_EQ(cleaned->Status(), Status::Remote);
        EXPECT_EQ(cleaned->Direction(), Direction::Download);
        EXPECT_EQ(cleaned->DownloadMode(), Mode::OnDemand);
        EXPECT_EQ(cleaned->FileName(), cleaned->Uid() + u".bin"_s) << "still names the file it will get again";
    }
    EXPECT_EQ(
        database_.Rows(u"SELECT AttachmentUid, Status, DownloadMode FROM `$AttachmentHandler` ORDER BY 1"_s),
        (std::vector<ValueList>{{u"old"_s, u"Remote"_s, u"OnDemand"_s}, {u"ondemand"_s, u"Remote"_s, u"OnDemand"_s}}));
    EXPECT_TRUE(log.Contains(u"Successfully cleaned up files."_s)) << log.Text();
    EXPECT_FALSE(Await(std::make_shared<DiskSpace>(files_, disk_.Path())->ShouldCleanUpSpaceAsync()));
}

TEST_F(CleanUp, LeavesTheFileOfACandidateThatAViewerOpenedWhileTheFilesBeforeItWereDeleted) {
    if (!disk_.IsMounted())
        GTEST_SKIP() << "mounting a small disk needs the right to";
    const HandlerPtr onDemand = Add(u"ondemand"_s, Status::Remote, Direction::Download, Mode::OnDemand, 0, 400'000);
    const HandlerPtr old = Add(u"old"_s, Status::Finished, Direction::Download, Mode::Offline, 20, 400'000);
    const HandlerPtr recent = Add(u"recent"_s, Status::Finished, Direction::Download, Mode::Offline, 1, 400'000);
    for (const QString& uid : {u"ondemand"_s, u"old"_s, u"recent"_s})
        AddRecord(uid, u"id-"_s + uid);
    disk_.Fill();
    Quillmark::Subscription viewer;
    files_->OnDelete = [&](const QString& path) {
        if (path.endsWith(u"ondemand.bin"_s))
            viewer = old->KeepOnDevice();
    };

    Await(cleanUp_->CleanUpSpaceAsync());

    EXPECT_THAT(Files(context_->AttachmentDirectoryPath), testing::ElementsAre(u"old.bin"_s));
    EXPECT_EQ(old->Status(), Status::Finished);
    EXPECT_EQ(recent->Status(), Status::Remote);
}

TEST_F(CleanUp, SaysSoAndTellsTheUserWhenNothingItMayDeleteFreesEnoughUntilTheDiskHasRoom) {
    if (!disk_.IsMounted())
        GTEST_SKIP() << "mounting a small disk needs the right to";
    Add(u"upload"_s, Status::Finished, Direction::Upload, std::nullopt, 30, 400'000);
    AddRecord(u"upload"_s, {});
    disk_.Fill();
    const LogCapture log;

    Await(cleanUp_->CleanUpSpaceAsync());

    EXPECT_THAT(Files(context_->AttachmentDirectoryPath), testing::ElementsAre(u"upload.bin"_s));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warn, u"Even after cleanup of attachments there is not enough space available!"_s));
    EXPECT_TRUE(context_->IsDiskShort.Get()) << "only the user can make room now";

    disk_.Free();
    Await(cleanUp_->CleanUpSpaceAsync());
    EXPECT_FALSE(context_->IsDiskShort.Get());
}

TEST_F(CleanUp, CandidatesAreOnDemandFirstThenByTheirLastViewWhereNeverCountsAsNowButNoneOnScreen) {
    const auto handler = [&](const QString& uid, Status status, std::optional<Mode> mode, std::optional<int> daysAgo) {
        auto made = std::make_shared<AttachmentHandler>(uid, QString(), status, Direction::Download, std::nullopt,
                                                        QString(), std::weak_ptr<IAttachmentManagerInternal>());
        made->SetDownloadMode(mode);
        if (daysAgo)
            made->SetViewedAt(clock_->Now() - TimeSpan::FromDays(*daysAgo));
        return made;
    };
    const HandlerPtr shown = handler(u"ondemand-shown"_s, Status::Finished, Mode::OnDemand, 3);
    const Quillmark::Subscription onScreen = shown->KeepOnDevice();
    const std::vector<HandlerPtr> candidates =
        AttachmentCleanUp::Candidates({shown, handler(u"offline-yesterday"_s, Status::Finished, Mode::Offline, 1),
                                       handler(u"unset-never"_s, Status::Finished, std::nullopt, std::nullopt),
                                       handler(u"ondemand-today"_s, Status::Remote, Mode::OnDemand, 0),
                                       handler(u"pending"_s, Status::Pending, Mode::OnDemand, 9),
                                       handler(u"failed"_s, Status::Error, Mode::OnDemand, 9),
                                       handler(u"offline-lastweek"_s, Status::Finished, Mode::Offline, 7),
                                       handler(u"ondemand-future"_s, Status::Finished, Mode::OnDemand, -1)},
                                      clock_->Now());
    QStringList order;
    for (const HandlerPtr& candidate : candidates)
        order << candidate->Uid();
    EXPECT_EQ(order, (QStringList{u"ondemand-today"_s, u"ondemand-future"_s, u"offline-lastweek"_s,
                                  u"offline-yesterday"_s, u"unset-never"_s}));
}

TEST_F(CleanUp, RemovesFilesAndThumbnailsOfNoHandlerAndPiecesOfTransfersThatNoLongerRun) {
    Add(u"known"_s, Status::Finished, Direction::Download, Mode::Offline, 1);
    Add(u"coming"_s, Status::Synchronizing, Direction::Download, Mode::Offline, 1);
    // A file without an extension, whose uid has a dot.
    Add(u"notes.v2"_s, Status::Finished, Direction::Download, Mode::Offline, 1);
    for (const QString& name : {u"known.pdf"_s, u"known.pdf.Xy12Ab"_s, u"known.old.pdf"_s, u"known"_s, u"stray.pdf"_s,
                                u"knownish.pdf"_s, u"coming.pdf.Zz34Cd"_s, u"notes.v2"_s})
        WriteFile(name, 10);
    for (const QString& name : {u"known.jpg"_s, u"known.jpg.Qq56Ef"_s, u"stray.jpg"_s})
        WriteFile(name, 10, context_->ThumbnailDirectoryPath);

    Await(cleanUp_->CleanUpUnlinkedFilesAsync());

    // Only the piece of the file that is coming in stays beside the files of the known uids.
    EXPECT_EQ(Files(context_->AttachmentDirectoryPath),
              (QStringList{u"coming.pdf.Zz34Cd"_s, u"known"_s, u"known.pdf"_s, u"notes.v2"_s}));
    EXPECT_EQ(Files(context_->ThumbnailDirectoryPath), QStringList{u"known.jpg"_s});
}

TEST_F(CleanUp, KeepsAPhotoAndItsThumbnailThatAreSavedWhileItRuns) {
    const ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    context_->Images = [images = std::make_shared<ImageService>()] { return images; };
    const auto uploads =
        AttachmentUploads::Create(context_, persistence_, std::make_shared<AttachmentInitialization>(context_));
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString picked = JoinPath(disk_.Path(), u"picked.jpg"_s);
    ASSERT_TRUE(image.save(picked, "JPEG"));
    files_->Released = Quillmark::TaskCompletionSource<>();

    const Task<> cleaning = cleanUp_->CleanUpUnlinkedFilesAsync();
    WaitUntil([&] { return files_->Listings == 1; });
    Task<AttachmentBaseInfo> saving = uploads->SaveFileAsync(FileInfo(picked), false);
    // The save may not get its turn before the listing is done; if it does, it is done well within this.
    try {
        WaitUntil([&] { return saving.IsCompleted(); }, std::chrono::seconds(2));
    } catch (const TimeoutException&) {
    }
    files_->Released.SetCompleted();
    AwaitCompletion(cleaning);
    const AttachmentBaseInfo saved = Await(std::move(saving));

    EXPECT_EQ(Files(context_->AttachmentDirectoryPath), QStringList{saved.PathOnClient});
    EXPECT_EQ(Files(context_->ThumbnailDirectoryPath).size(), 1);
    EXPECT_TRUE(context_->Handlers.ContainsAttachmentHandler(saved.Uid));
}

TEST_F(CleanUp, RemovesUnlinkedDownloadsAndFinishedUploadsFromStoreQueuesAndTable) {
    const HandlerPtr queued = Add(u"queued"_s, Status::Pending, Direction::Download, Mode::Offline, {});
    const HandlerPtr thumbnail = Add(u"thumbnail"_s, Status::Remote, Direction::Download, Mode::OnDemand, {});
    const HandlerPtr uploaded = Add(u"uploaded"_s, Status::Finished, Direction::Upload, {}, {});
    const HandlerPtr sending = Add(u"sending"_s, Status::Pending, Direction::Upload, {}, {});
    const HandlerPtr failing = Add(u"failing"_s, Status::Error, Direction::Upload, {}, {});
    const HandlerPtr linked = Add(u"linked"_s, Status::Finished, Direction::Download, Mode::Offline, {});
    AddRecord(u"linked"_s, u"id-linked"_s);
    AddRecord(u"queued"_s, u"id-queued"_s, false);
    const HandlerPtr stale = Add(u"stale"_s, Status::Error, Direction::Download, Mode::Offline, {});
    for (const HandlerPtr& handler : {queued, thumbnail, uploaded, sending, failing, linked, stale})
        Store(handler);
    Await(context_->Handlers.RemoveAttachmentHandlerAsync(u"stale"_s));
    context_->DownloadQueue->Enqueue(queued);
    context_->DownloadThumbnailsQueue->Enqueue(thumbnail);
    context_->UploadQueue->Enqueue(sending);

    const LogCapture log;
    EXPECT_TRUE(Await(cleanUp_->CleanUpUnlinkedAttachmentHandlersAsync()));
    // The count first, then each handler as it was, also one that only its row still knew.
    QStringList lines = log.Messages(LogLevel::Debug).filter(u"Removing"_s);
    ASSERT_EQ(lines.size(), 5) << log.Text();
    EXPECT_EQ(lines.takeFirst(), u"Removing 4 attachment handlers because they are out-of-scope."_s);
    for (QString& line : lines)
        line = line.section(u';', 0, 1);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{u"Removing: Attachment Handler: UID='queued'; Status='Pending'"_s,
                                  u"Removing: Attachment Handler: UID='stale'; Status='Error'"_s,
                                  u"Removing: Attachment Handler: UID='thumbnail'; Status='Remote'"_s,
                                  u"Removing: Attachment Handler: UID='uploaded'; Status='Finished'"_s}));

    QStringList kept = Await(context_->Handlers.GetAttachmentHandlerUIdsAsync());
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"failing"_s, u"linked"_s, u"sending"_s}));
    EXPECT_TRUE(context_->DownloadQueue->Items().isEmpty()) << "the queued handler itself, not a copy from its row";
    EXPECT_TRUE(context_->DownloadThumbnailsQueue->Items().isEmpty());
    EXPECT_EQ(context_->UploadQueue->Items().size(), 1);
    EXPECT_EQ(database_.Rows(u"SELECT AttachmentUid FROM `$AttachmentHandler` ORDER BY 1"_s),
              (std::vector<ValueList>{{u"failing"_s}, {u"linked"_s}, {u"sending"_s}}));

    EXPECT_FALSE(Await(cleanUp_->CleanUpUnlinkedAttachmentHandlersAsync())) << "nothing left to remove";
}

TEST_F(CleanUp, NamesTheStageWhenTheRowsOfRemovedHandlersCannotBeDeleted) {
    Store(Add(u"stale"_s, Status::Finished, Direction::Download, Mode::Offline, {}));
    database_.Execute(u"CREATE TRIGGER KeepHandlers BEFORE DELETE ON `$AttachmentHandler` "
                      "BEGIN SELECT RAISE(ABORT, 'the disk is gone'); END"_s);

    const LogCapture log;
    EXPECT_ANY_THROW(Await(cleanUp_->CleanUpUnlinkedAttachmentHandlersAsync()));
    EXPECT_EQ(log.Messages(LogLevel::Error), QStringList{u"Failed to update the download queue."_s}) << log.Text();
    EXPECT_EQ(database_.Rows(u"SELECT AttachmentUid FROM `$AttachmentHandler`"_s),
              (std::vector<ValueList>{{u"stale"_s}}));
}

} // namespace
} // namespace Korvid
