#pragma once

#include "foundation/media/JpegInfo.h"

#include <QIODevice>

#include <functional>
#include <memory>

namespace Korvid {

/// A captured or picked photo or video, whose source is released with it. Used by one thread at a time. After
/// `Dispose`, every getter throws ObjectDisposedException.
class MediaFile {
public:
    using StreamGetter = std::function<std::unique_ptr<QIODevice>()>;
    /// `isExplicit` is false when the destructor calls it.
    using DisposeHandler = std::function<void(bool isExplicit)>;

    MediaFile(QString path, StreamGetter streamGetter, DisposeHandler dispose = {});
    ~MediaFile() { Release(false); }
    Q_DISABLE_COPY_MOVE(MediaFile)

    QString Path() const;
    /// A new stream, open for reading.
    std::unique_ptr<QIODevice> Source() const;
    JpegInfo Exif() const { return JpegInfo::Read(Source()->readAll()); }

    void Dispose() { Release(true); }

private:
    void RequireAlive() const;
    void Release(bool isExplicit);

    QString path_;
    StreamGetter streamGetter_;
    DisposeHandler dispose_;
    bool isDisposed_ = false;
};

} // namespace Korvid
