#include "attachments/downloads/Thumbprints.h"

#include "attachments/handlers/OwnedFiles.h"
#include "foundation/logging/Log.h"
#include "platform/files/IFileManager.h"
#include "platform/images/IImageService.h"

namespace Korvid {

namespace {

QString WithoutLeadingDots(const QString& extension) {
    qsizetype dots = 0;
    while (dots < extension.size() && extension[dots] == u'.')
        ++dots;
    return extension.mid(dots);
}

} // namespace

Task<std::optional<QString>> Thumbprints::CreateThumbprintAsync(FileInfo file, QString uid) {
    thread_.Check();
    const QString extension = file.Extension().toLower();
    if (extension != u".png" && extension != u".jpg" && extension != u".jpeg" && extension != u".svg")
        co_return std::nullopt;
    if (file.Length() < CopyBelowSize || extension == u".svg") {
        const QString name = file.Name();
        co_await context_->Files->CopyFileAsync(file.FullName(), JoinPath(context_->ThumbnailDirectoryPath, name),
                                                CopyMode::Replace);
        co_return name;
    }
    const QString name = OwnedFiles::Of(uid, file.Name()).Preview;
    co_await context_->Images()->ResizeFileToJpegAsync(
        file.FullName(), JoinPath(context_->ThumbnailDirectoryPath, name), ThumbnailSize, ThumbnailQuality);
    co_return name;
}

Task<std::optional<QString>> Thumbprints::CreateThumbprintOrNoneAsync(FileInfo file, QString uid) {
    thread_.Check();
    std::exception_ptr failure;
    try {
        co_return co_await CreateThumbprintAsync(std::move(file), uid);
    } catch (...) {
        failure = std::current_exception();
    }
    Log::LogErrorException(failure, u"Could not make a thumbnail of "_s + uid + u'.');
    co_return std::nullopt;
}

bool Thumbprints::IsImageExtension(const QString& extension) {
    const QString bare = WithoutLeadingDots(extension);
    return !extension.isNull() && (bare == u"png" || bare == u"jpg" || bare == u"jpeg");
}

bool Thumbprints::IsSvgExtension(const QString& extension) {
    return !extension.isNull() && WithoutLeadingDots(extension) == u"svg";
}

} // namespace Korvid
