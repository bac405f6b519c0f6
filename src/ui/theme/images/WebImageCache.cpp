/*
 * Finds an image under a file name made from its address and returns that file while it is fresh.
 * Otherwise it downloads the image, checks that it is one, stores it and returns it. When the
 * download fails, the stored file is used however old it is. Each store also clears out files past
 * the keeping time.
 */
#include "ui/theme/images/WebImageCache.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "platform/files/FileSystem.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/IHttpClientProvider.h"
#include "ui/theme/images/ImageRenderer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QStandardPaths>

namespace Korvid::WebImageCache {
namespace {

constexpr int FreshDays = 30;
constexpr int KeptDays = 180;
constexpr auto DownloadTimeout = 60s;
/// A page names the address, and the server sizes the answer; the picture is held whole in memory to be drawn.
const ReadLimit ImageLimit{.Bytes = qint64(32) << 20};

QString Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tambrel/images";
}

bool IsYoungerThan(const QFileInfo& file, int days) {
    // Counts midnights passed, not spans of 24 hours: a file written at 23:59 is one day old two
    // minutes later.
    return file.exists() && file.lastModified().daysTo(QDateTime::currentDateTime()) < days;
}

void Store(const QString& path, const QByteArray& content) {
    try {
        FileSystem::CreatePrivateDirectory(Folder());
        FileSystem::Replace(path, content);
        for (const QFileInfo& file : QDir(Folder()).entryInfoList(QDir::Files)) {
            if (!IsYoungerThan(file, KeptDays))
                FileSystem::TryDeleteFile(file.filePath());
        }
    } catch (const IOException& error) {
        // A failed write costs only the copy on disk, since LoadAsync still returns the downloaded
        // content.
        Log::LogWarn("An image could not be cached: {}", error.Message());
    }
}

Task<QByteArray> DownloadAsync(QUrl address) {
    const auto client = Service::HttpClientProvider->GetHttpClient();
    client->SetTimeout(DownloadTimeout);
    // Returns once the headers are in, so that the body is read below under ImageLimit.
    const HttpResponse response = co_await client->GetAsync(address, HttpCompletionOption::ResponseHeadersRead);
    response.EnsureSuccessStatusCode();
    QByteArray content = co_await ReadBodyAsync(response, ImageLimit);

    // A hotel network's sign-in page must not take the image's place for a month.
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    if (ImageRenderer::NaturalSize(buffer).isEmpty())
        throw FormatException("The answer is no image.");
    co_return content;
}

} // namespace

Task<QByteArray> LoadAsync(QUrl address) {
    // The hash gives an address of any length a name of 64 hex digits, free of characters a file
    // system refuses.
    const QByteArray name = QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha256).toHex();
    const QString path = Folder() + u'/' + QString::fromLatin1(name);
    if (!IsYoungerThan(QFileInfo(path), FreshDays)) {
        try {
            const QByteArray content = co_await DownloadAsync(address);
            Store(path, content);
            co_return content;
        } catch (const Exception& error) {
            Log::LogInfo("An image could not be downloaded: {}", error.Message());
        }
    }
    QFile file(path);
    co_return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Korvid::WebImageCache
