/*
 * Adapts Qt's video sink and frames to the interfaces through which the scanner receives pictures.
 * Each valid frame from the sink is wrapped in a shared object and passed to the handler. The
 * handler can then read the first plane in place through ReadPlane, which asks LayoutOf how the
 * bytes are arranged.
 */
#include "platform/media/devices/VideoFrameSink.h"

#include <QVideoSink>

namespace Korvid {

std::optional<ICameraFrame::PlaneLayout> VideoCameraFrame::LayoutOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
    // Premultiplied, plain and alpha-free variants share a layout, as only the byte order of the
    // colours matters here.
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        return PlaneLayout::Bgrx;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        return PlaneLayout::Xrgb;
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
        return PlaneLayout::Xbgr;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        return PlaneLayout::Rgbx;
    // Their first plane is the luminance, one byte a pixel.
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
        return PlaneLayout::Luminance;
    // Among these are P010, with two bytes a sample, and packed YUYV, which mixes colour into the
    // luminance. ReadPlane returns false for them.
    default:
        return std::nullopt;
    }
}

bool VideoCameraFrame::ReadPlane(const std::function<void(const Plane&)>& read) const {
    const std::optional<PlaneLayout> layout = LayoutOf(frame_.pixelFormat());
    // A copy maps the same picture without changing the shared frame.
    QVideoFrame frame = frame_;
    if (!layout || !frame.map(QVideoFrame::ReadOnly))
        return false;
    // The bits are valid only until the unmap below, so the callback must not keep the pointer.
    // Row y starts at y * BytesPerLine, which may exceed the width in bytes.
    read({.Bits = frame.bits(0),
          .Width = frame.width(),
          .Height = frame.height(),
          .BytesPerLine = frame.bytesPerLine(0),
          .Layout = *layout});
    frame.unmap();
    return true;
}

VideoFrameSink::VideoFrameSink(QObject* parent) : IFrameSink(parent), sink_(new QVideoSink(this)) {}

// The connection ends with the context or the sink, or sooner if the caller disconnects the
// returned handle.
QMetaObject::Connection VideoFrameSink::OnFrame(const QObject* context,
                                                std::function<void(const CameraFrame&)> handler) {
    // A camera may deliver on a thread of its own; the frame reaches the handler on the context's.
    return connect(sink_, &QVideoSink::videoFrameChanged, context,
                   [handler = std::move(handler)](const QVideoFrame& frame) {
                       // An empty frame, such as one set to clear the sink, holds no picture. The
                       // wrapper shares the frame's data, so a handler may keep it after the
                       // signal has returned.
                       if (frame.isValid())
                           handler(std::make_shared<VideoCameraFrame>(frame));
                   });
}

} // namespace Korvid
