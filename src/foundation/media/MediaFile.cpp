/*
 * Guards a path and a stream factory with a disposed flag that the getters check before they touch
 * either.
 */
#include "foundation/media/MediaFile.h"

#include "framework/errors/Exception.h"

namespace Korvid {

MediaFile::MediaFile(QString path, StreamGetter streamGetter, DisposeHandler dispose)
    : path_(std::move(path)), streamGetter_(std::move(streamGetter)), dispose_(std::move(dispose)) {}

QString MediaFile::Path() const {
    RequireAlive();
    return path_;
}

std::unique_ptr<QIODevice> MediaFile::Source() const {
    RequireAlive();
    return streamGetter_();
}

void MediaFile::RequireAlive() const {
    if (isDisposed_)
        throw ObjectDisposedException("The media file has been disposed.");
}

void MediaFile::Release(bool isExplicit) {
    // The flag is set before the handler runs, so a repeated or nested `Dispose`, or the
    // destructor after it, does not call it again.
    if (!std::exchange(isDisposed_, true) && dispose_)
        dispose_(isExplicit);
}

} // namespace Korvid
