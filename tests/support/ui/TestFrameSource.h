#pragma once

#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/images/BarcodeRenderer.h"
#include "platform/media/devices/PrintedCodeFrameSource.h"

#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Korvid {

/// A scanner without a camera, whose page a test feeds through `TestFrameSource`.
class NoCamera final : public IScannerFrameSource {
public:
    std::unique_ptr<IFrameStream> Start(QVideoSink*) override { return nullptr; }
};

/// A camera that is there but shows nothing: it fails to start, or starts and never sends a picture.
class SilentCamera final : public IScannerFrameSource {
public:
    struct Stream final : IFrameStream {
        Stream(bool& running, Stream*& current) : Running(running), Current(current) {
            Running = true;
            Current = this;
        }
        ~Stream() override {
            Running = false;
            Current = nullptr;
        }
        Task<> StartedAsync() override { return Started.GetTask(); }
        bool SetTorch(bool) override { return false; }

        bool& Running;
        Stream*& Current;
        TaskCompletionSource<> Started;
    };

    explicit SilentCamera(bool fails) : fails_(fails) {}

    std::unique_ptr<IFrameStream> Start(QVideoSink*) override {
        auto stream = std::make_unique<Stream>(Running, Current);
        if (fails_)
            stream->Started.SetException(std::make_exception_ptr(IOException(u"The camera is in use"_s)));
        else
            stream->Started.SetCompleted();
        return stream;
    }

    bool Running = false;
    /// The running stream, to stop it as an unplugged camera does.
    Stream* Current = nullptr;

private:
    const bool fails_;
};

/// Stands in for a camera: it hands pictures to a video sink as the frames a camera would deliver.
class TestFrameSource {
public:
    static constexpr QSize SceneSize = PrintedCodeFrameSource::SceneSize;

    explicit TestFrameSource(QVideoSink* sink) : sink_(sink) {
        // The sink goes with its view when the page closes.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (sink_)
                sink_->setVideoFrame(FrameOf(current_));
        });
    }

    /// A camera's view of a code held up in front of a grey wall; nothing but the wall for an empty code.
    static QImage Scene(const QString& code = {}, CodeFormat format = CodeFormat::QR_CODE) {
        return PrintedCodeFrameSource::SceneOf(code.isEmpty() ? QImage()
                                                              : RenderBarcode(code, format, QSize(360, 360)));
    }

    static QVideoFrame FrameOf(const QImage& picture) { return PrintedCodeFrameSource::FrameOf(picture); }

    /// One frame.
    void Show(const QImage& picture) const {
        if (sink_)
            sink_->setVideoFrame(FrameOf(picture));
    }
    /// The same picture again and again, at 30 frames a second, as a camera keeps sending, until `Stop`.
    void Play(const QImage& picture) {
        current_ = picture;
        Show(current_);
        timer_.start(33);
    }
    void Stop() { timer_.stop(); }

private:
    const QPointer<QVideoSink> sink_;
    /// A sink ignores the frame it shows already, so each tick sends a new one.
    QImage current_;
    QTimer timer_;
};

} // namespace Korvid
