#pragma once

#include "platform/media/IFrameSink.h"

#include <QVideoFrame>

namespace Korvid {

/// A frame of Qt Multimedia. Any thread.
class VideoCameraFrame final : public ICameraFrame {
public:
    explicit VideoCameraFrame(QVideoFrame frame) : frame_(std::move(frame)) {}

    QImage ToImage() const override { return frame_.toImage(); }
    bool ReadPlane(const std::function<void(const Plane&)>& read) const override;

    /// How the code reader takes the first plane of a frame in `format`; nothing where it cannot.
    static std::optional<PlaneLayout> LayoutOf(QVideoFrameFormat::PixelFormat format);

private:
    const QVideoFrame frame_;
};

/// Qt Multimedia's video sink, whose valid frames it hands on as `VideoCameraFrame`s. UI thread.
class VideoFrameSink final : public IFrameSink {
public:
    explicit VideoFrameSink(QObject* parent = nullptr);

    QVideoSink* VideoSink() const override { return sink_; }
    QMetaObject::Connection OnFrame(const QObject* context, std::function<void(const CameraFrame&)> handler) override;

private:
    QVideoSink* const sink_;
};

} // namespace Korvid
