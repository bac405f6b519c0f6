/*
 * Carries out the application's requests to the desktop through the launcher, through the host on
 * the UI thread, and on the pool for work on the disk. Requests that need the host's answer go
 * through AskHostAsync and fail without a host; notices go through TellHost, which nobody waits
 * for and which then does nothing. Mail drafts and copies of picked files lie in two folders that
 * are deleted at construction and made again when needed.
 */
#include "platform/desktop/PlatformServiceProvider.h"

#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/Executor.h"
#include "platform/desktop/DevicePermissions.h"
#include "platform/desktop/FilePicking.h"
#include "platform/desktop/ILauncher.h"
#include "platform/desktop/IPlatformHost.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"
#include "platform/http/UriMasking.h"

#include <QStandardPaths>
#include <QUuid>

#include <malloc.h>
#include <unistd.h>

namespace Korvid {
namespace {

// Four lines of three levels each give the graph 12 heights.
constexpr int GraphLines = 4;
constexpr qint64 Mebibyte = 1024 * 1024;

// Failures end here in the log, because the constructor calls this and leftover files must not
// keep the services from being made.
void DeleteLeftovers(const QString& folder) {
    try {
        if (FileSystem::IsDirectory(folder))
            FileSystem::DeleteDirectory(folder, true);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "Temporary files could not be deleted.");
    }
}

// Blocks on the disk, so it runs on the pool. The random name gives each draft a file of its own,
// and the text is flushed before the path goes out to another program.
QString SaveDraft(const MailDraft& draft, const QString& folder) {
    FileSystem::CreatePrivateDirectory(folder);
    const QString path = JoinPath(folder, QUuid::createUuid().toString(QUuid::WithoutBraces) + u".eml"_s);
    const auto file = OpenFileStream(path, FileMode::CreateNew, FileAccess::Write, FileShare::None);
    draft.WriteTo(*file);
    Flush(*file);
    return path;
}

/// What the user reads when no application took the address: what could not be done, by the address's kind.
QString NotOpenedText(const QUrl& uri) {
    const QString scheme = uri.scheme().toLower();
    if (scheme == u"tel")
        return Texts::General(u"Launch_CallFailed"_s);
    if (scheme == u"geo")
        return Texts::General(u"Launch_RouteFailed"_s);
    if (scheme == u"mailto" || scheme == u"sms")
        return Texts::General(u"Launch_MessageFailed"_s);
    return Texts::General(u"Launch_AddressFailed"_s);
}

MemoryConsumption MeasureMemory() {
    QFile pages(u"/proc/self/statm"_s);
    // The second field of statm counts resident pages: 1200 pages of 4096 bytes make 4,915,200
    // bytes. When the file cannot be opened, the figure is 0.
    const qint64 residentPages = pages.open(QIODevice::ReadOnly) ? pages.readAll().split(' ').value(1).toLongLong() : 0;
    const struct mallinfo2 heap = ::mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so
    // both are needed.
    return {residentPages * ::sysconf(_SC_PAGESIZE), qint64(heap.uordblks + heap.hblkhd)};
}

} // namespace

template <class Function>
auto PlatformServiceProvider::AskHostAsync(Function function) const {
    // The weak pointer is locked only on the UI thread, when the call's turn comes, so a host that
    // has gone by then is noticed and the task fails.
    return Executor::Ui()->InvokeAsync([weak = host_, function] {
        const auto host = weak.lock();
        if (!host)
            throw InvalidOperationException(u"The platform services have no host."_s);
        return function(*host);
    });
}

void PlatformServiceProvider::TellHost(std::function<void(IPlatformHost&)> call) const {
    Detach(Executor::Ui()->InvokeAsync([weak = host_, call = std::move(call)] {
        if (const auto host = weak.lock())
            call(*host);
    }));
}

// The folder has the same name in each run, which lets a later run find what an earlier one left.
QString PlatformServiceProvider::DefaultTemporaryFolder() {
    return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), u"tambrel"_s);
}

QString PlatformServiceProvider::PickedCopiesFolder(const QString& temporaryFolder) {
    return JoinPath(temporaryFolder, u"attachmentsTemp"_s);
}

PlatformServiceProvider::PlatformServiceProvider(std::shared_ptr<ILauncher> launcher, const QString& temporaryFolder)
    : launcher_(std::move(launcher)),
      permissions_(std::make_shared<DevicePermissions>()),
      pickedCopiesFolder_(PickedCopiesFolder(temporaryFolder)),
      mailDraftsFolder_(JoinPath(temporaryFolder, u"mailDrafts"_s)) {
    // Files are cleared at the start and not after use, since a mail application may still be
    // reading a draft when OpenAsync has completed.
    DeleteLeftovers(pickedCopiesFolder_);
    DeleteLeftovers(mailDraftsFolder_);
}

bool PlatformServiceProvider::ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const {
    return Service::DeviceConfiguration->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop();
}

Task<> PlatformServiceProvider::NavigateToAsync(QUrl address) {
    TellHost([](IPlatformHost& host) { host.TrackExternalApp(u"Map"_s); });
    return OpenOrTellAsync(std::move(address));
}

Task<> PlatformServiceProvider::LaunchAsync(QString, QString) {
    // The error is put into the task, so the caller meets it when awaiting and not at the call
    // itself.
    return Task<>::FromException(
        std::make_exception_ptr(NotSupportedException(u"Starting a program by name is not supported."_s)));
}

Task<bool> PlatformServiceProvider::LaunchByUriAsync(QUrl uri) {
    // The address is masked because the log outlives the call and an address can carry secrets.
    Log::LogInfo("Attempt to launch external app by uri: '{}'", MaskSecrets(uri));
    // An IOException from the launcher passes on to the caller here, unlike in OpenOrTellAsync.
    if (!co_await launcher_->OpenAsync(uri)) {
        Log::LogWarn("Uri scheme is not supported.");
        co_return false;
    }
    Log::LogInfo("App started by uri");
    co_return true;
}

Task<bool> PlatformServiceProvider::StartDownloadAsync(QString, QUrl url, QString) {
    // The description and the type are not used: the browser gets nothing but the address.
    const std::optional<QUrl> authenticated = co_await AskHostAsync([url](IPlatformHost& host) {
        return host.CreateSafeAuthenticatedRedirectUrlAsync(url.toString(QUrl::FullyEncoded));
    });
    if (!authenticated)
        co_return false;
    // The message leaves the address out: it carries a code that signs the user in.
    if (!co_await launcher_->OpenAsync(*authenticated))
        throw IOException(Format("No application opens '{}:' addresses.", authenticated->scheme()));
    co_return true;
}

bool PlatformServiceProvider::IsSpecialUrlScheme(const QUrl& uri) const {
    // QUrl keeps schemes in lower case, so "TEL:" is recognised too.
    return QStringList{u"tel"_s, u"sms"_s, u"mailto"_s, u"geo"_s}.contains(uri.scheme());
}

Task<> PlatformServiceProvider::CallPhoneAsync(QString number) {
    TellHost([](IPlatformHost& host) { host.TrackExternalApp(u"Phone"_s); });
    QUrl uri;
    uri.setScheme(u"tel"_s);
    uri.setPath(number); // As a path, so that the "#" of a service code starts no fragment.
    return OpenOrTellAsync(uri);
}

Task<> PlatformServiceProvider::SendEmailAsync(MailDraft draft) {
    try {
        // A bad recipient address or a failed write surfaces at this await and takes the same way
        // out as a missing mail application.
        const QString path = co_await Executor::Pool()->RunAsync(
            [draft, folder = mailDraftsFolder_] { return SaveDraft(draft, folder); });
        if (!co_await launcher_->OpenAsync(QUrl::fromLocalFile(path)))
            throw Exception(Texts::General("Mail_NoApplication"));
    } catch (...) {
        // A desktop without a mail application is no fault of the client's: the user reads why, and the caller is told.
        Log::LogErrorException(std::current_exception());
        const QString text = Texts::General("Mail_CouldNotBeCreated") + MessageOf(std::current_exception());
        // C++ allows no co_await inside a catch block, so the message is sent without waiting for
        // it. The rethrow then fails the task with the original error.
        TellHost([text](IPlatformHost& host) { host.ShowSnackbar(text); });
        throw;
    }
}

Task<bool> PlatformServiceProvider::ShareContentAsync(QString path, QString title) {
    if (title.trimmed().isEmpty())
        co_return false;
    try {
        const std::optional<ShareTarget> target =
            co_await AskHostAsync([title](IPlatformHost& host) { return host.ChooseShareTargetAsync(title); });
        // Empty when the user cancelled the choice, which ends without a message.
        if (target) {
            co_await AskHostAsync([target = *target, path, title](IPlatformHost& host) {
                return host.ShareFileAsync(target, path, title);
            });
        }
    } catch (...) {
        Log::LogFatalException(std::current_exception());
        // NotSupportedException selects the text for a way of sharing that is not offered; any
        // other error, such as a missing host, selects the general one.
        const QString text = Texts::General(
            ExceptionAs<NotSupportedException>(std::current_exception()) ? u"Share_NotOffered"_s : u"Share_Failed"_s);
        TellHost([text](IPlatformHost& host) { host.ShowSnackbar(text); });
    }
    co_return false;
}

Task<std::optional<FileInfo>> PlatformServiceProvider::SelectFileAsync(std::optional<QString> formatCategory,
                                                                       QString actionText) {
    // The values fill FilePickerOptions in the order of its members: filter, button text, start
    // folder. The last two are both QString, so swapping them there would still compile.
    return PickAsync({GetFilePickerFileTypes(formatCategory), actionText,
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
}

Task<std::optional<FileInfo>> PlatformServiceProvider::PickFromGalleryAsync(PickerStartLocation pickerStartLocation) {
    return PickAsync(GetPickerOptions(pickerStartLocation));
}

Task<std::optional<FileInfo>> PlatformServiceProvider::PickAsync(FilePickerOptions options) {
    const std::optional<QUrl> picked =
        co_await AskHostAsync([options](IPlatformHost& host) { return host.PickFileAsync(options); });
    if (!picked)
        co_return std::nullopt;
    // Copying from a share or a device can take long and blocks, so it stays off the UI thread.
    co_return co_await Executor::Pool()->RunAsync(
        [picked, folder = pickedCopiesFolder_] { return MakeLocal(*picked, folder); });
}

MemoryConsumption PlatformServiceProvider::GetMemoryConsumption() {
    const MemoryConsumption consumption = MeasureMemory();
    // The new sample is part of the answer, so DrawGraph gets the one value that it needs at
    // least.
    const QList<qint64> samples = workingSetHistory_.Add(consumption.WorkingSet);
    Log::LogDebug("Memory Usage Statistics:\n{}",
                  [&] { return MemoryHistory::DrawGraph(samples, GraphLines, Mebibyte).join(u'\n'); });
    return consumption;
}

void PlatformServiceProvider::CloseApplication() {
    // Callers may be on any thread; the UI thread leaves the loop, with exit code 0, when it
    // reaches the posted call.
    Executor::Ui()->Post([] { QCoreApplication::exit(); });
}

// A refusal and a failed start both lead to the snackbar, and the task succeeds. Errors other than
// IOException are not caught and fail it.
Task<> PlatformServiceProvider::OpenOrTellAsync(QUrl uri) {
    try {
        if (co_await launcher_->OpenAsync(uri))
            co_return;
        // Names only the scheme, which keeps a telephone number or a place out of this entry.
        Log::LogWarn("No application opens '{}:' addresses.", uri.scheme());
    } catch (const IOException&) {
        Log::LogErrorException(std::current_exception());
    }
    TellHost([text = NotOpenedText(uri)](IPlatformHost& host) { host.ShowSnackbar(text); });
}

} // namespace Korvid
