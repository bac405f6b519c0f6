#pragma once

#include "attachments/backends/DownloadManager.h"
#include "devhub/files/SampleFiles.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "support/core/ManualTimers.h"
#include "support/database/SampleModel.h"
#include "support/database/TestDatabase.h"
#include "support/devhub/TestBackend.h"
#include "support/telemetry/QuietTelemetryManager.h"

#include <QTemporaryDir>

#include <mutex>

namespace Korvid {

/// What a backend reports, as the crash and usage service would get it.
class RecordedTelemetry final : public QuietTelemetryManager {
public:
    using QuietTelemetryManager::TrackEvent;
    void TrackEvent(const QString& name, const Properties& properties, const Properties&) override {
        const std::scoped_lock lock(mutex_);
        events_ << name + u' ' + properties.value(u"id"_s) + u' ' + properties.value(u"Download"_s) +
                       properties.value(u"Upload"_s);
    }
    QStringList Events() const {
        const std::scoped_lock lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_;
    QStringList events_;
};

/// The HTTP client's time-out of each request and of each read of a body.
inline constexpr std::chrono::milliseconds ClientTimeout = std::chrono::hours(2);

/// Lets the client's time-out pass, as often as one runs, until `gaveUp`: for a transfer that the hub holds. A queue
/// reacts to the time-out on this thread, so `gaveUp` holds before its next transfer starts a time-out of its own.
void OutwaitTheClient(Quillmark::ManualTimers& timers, const std::function<bool()>& gaveUp);

/// The transfer backends of a signed-in user over the local backend, with real HTTP, files and database.
struct TransferRig {
    explicit TransferRig(const QString& userId = {}, TestDatabase::Content database = TestDatabase::WithSampleModel)
        : Database(database) {
        SignIn->BaseUrl = QUrl(Backend.Url());
        SignIn->User = AuthenticationUser{.UserId = userId.isEmpty() ? Backend.FirstUser().Id : userId};
        SignIn->Token = userId == CrmUser ? u"session!"_s + CrmUser : Backend.Auth().IssueAccessToken(userId);
    }

    std::shared_ptr<IDownloadManagerBackend> BackendFor(BackendProviderType kind) {
        Await(Manager.CreateDownloadManagerAsync(kind));
        return Manager.DownloadManagerBackend();
    }
    QString FilePath(const QString& name) const { return Folder.filePath(name); }
    QByteArray FileBytes(const QString& name) const {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// The browser's session cookie of the CRM user, as a sign-in in a web page leaves it in the shared jar.
    void AddSessionCookie();
    /// The records of the backend's sample attachments, each linked to an order, as a synchronization stores them.
    void AddSampleAttachments() {
        const auto& hashIds = SampleModel()->HashIds();
        const int attachment = hashIds.GetHashNumber(u"Order._attachmentLink._attachment"_s);
        const int link = hashIds.GetHashNumber(u"Order._attachmentLink"_s);
        for (const DevHub::SampleAttachment& sample : DevHub::SampleAttachments()) {
            Database.Execute(Format(
                "INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id, ContentSize, FileExtension) "
                "VALUES ('{}', {}, 0, '{}', {}, '{}');"
                "INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, `$localStatus`, _attachment) VALUES "
                "('link-{}', {}, 0, '{}')",
                sample.Uid, attachment, sample.Id, DevHub::SampleFileOf(sample).ReadAll().size(), sample.Extension,
                sample.Id, link, sample.Uid));
        }
    }

    static inline const QString CrmUser = u"user-ravi"_s;

    TestBackend Backend{DevHub::SeedSize::Demo()};
    QTemporaryDir Folder;
    TestDatabase Database;
    /// The backends ask it for the address and token at each request.
    std::shared_ptr<FakeBackendSignIn> SignIn = std::make_shared<FakeBackendSignIn>();
    std::shared_ptr<HttpClientProvider> Http = std::make_shared<HttpClientProvider>();
    std::shared_ptr<RecordedTelemetry> Telemetry = std::make_shared<RecordedTelemetry>();
    DownloadManager Manager{
        SignIn,
        Database.Manager(),
        {.Http = Http, .Files = std::make_shared<FileManager>(Folder.path()), .Telemetry = Telemetry}};
};

} // namespace Korvid
