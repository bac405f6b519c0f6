#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QQuickItem>
#include <QVideoFrame>
#include <QVideoSink>

#include <qqmlregistration.h>

namespace Korvid {

/// Shows the frames of its video sink, cropped to fill the item with their aspect kept. It draws them as plain
/// textures, so that the picture also shows where the scene graph renders in software. Belongs to the UI thread.
class CameraPreview : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CameraPreview(QQuickItem* parent = nullptr);

    QVideoSink* VideoSink() const { return sink_; }

    /// The part of a frame of `frame` size that fills an item of `item` size: all of its height or all of its width,
    /// centred. Empty when either is empty.
    static QRectF CropOf(QSizeF frame, QSizeF item);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void OnFrame(const QVideoFrame& frame);

    QVideoSink* const sink_;
    QVideoFrame newest_;
    bool changed_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
