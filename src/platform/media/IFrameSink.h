#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QVideoSink;

namespace Korvid {

/// One picture that a camera sent. Immutable; any thread.
class ICameraFrame {
public:
    /// How the pixels of a frame's first plane lie, as the code reader takes them.
    enum class PlaneLayout { Luminance, Bgrx, Xrgb, Xbgr, Rgbx };
    /// A frame's first plane, mapped for reading.
    struct Plane {
        const uchar* Bits = nullptr;
        int Width = 0;
        int Height = 0;
        int BytesPerLine = 0;
        PlaneLayout Layout = PlaneLayout::Luminance;
    };

    virtual ~ICameraFrame() = default;

    /// The whole frame as a picture.
    virtual QImage ToImage() const = 0;
    /// Hands `read` the first plane where it lies, mapped for the length of the call: the luminance of a YUV frame,
    /// the pixels of a 32-bit RGB one. False, without calling it, for any other frame or one that cannot be mapped.
    virtual bool ReadPlane(const std::function<void(const Plane&)>& read) const = 0;
};

using CameraFrame = std::shared_ptr<const ICameraFrame>;

/// Where a camera sends its pictures: a video sink of Qt Multimedia, which only the media library links, and the
/// frames that reach it. Made by `MediaLibrary`; belongs to the UI thread.
class IFrameSink : public QObject {
public:
    using QObject::QObject;

    /// What a camera is given to send to. Code outside the media library only passes it on.
    virtual QVideoSink* VideoSink() const = 0;
    /// Calls `handler` on `context`'s thread with each frame that reaches the sink, while both live or until the
    /// connection is broken.
    virtual QMetaObject::Connection OnFrame(const QObject* context,
                                            std::function<void(const CameraFrame&)> handler) = 0;
};

} // namespace Korvid
