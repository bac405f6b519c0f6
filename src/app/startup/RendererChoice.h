#pragma once

#include <QProcessEnvironment>
#include <QSGRendererInterface>
#include <QString>

namespace Korvid {

/// Chooses the scene graph that the client's windows draw with, before the first window exists. UI thread, before the
/// application object.
///
/// Without a GPU, OpenGL is drawn by Mesa's software rasterizers (llvmpipe, softpipe): they bring LLVM, threads of
/// their own and texture memory into the process, and draw the same pages more slowly than Qt Quick's own software
/// renderer, which the client's views are made to look right on. A renderer that the user names wins.
class RendererChoice final {
public:
    /// `devices` is the folder of the device files, where the kernel lists the nodes that a driver may draw through;
    /// `renderingNodes` the folder where the kernel describes each node of its rendering manager and its device.
    RendererChoice(QProcessEnvironment environment, QString devices = QStringLiteral("/dev"),
                   QString renderingNodes = QStringLiteral("/sys/class/drm"));

    /// Whether the user named a renderer: a scene graph backend or the graphics interface that Qt Quick draws with.
    bool IsGivenByUser() const;

    /// Whether OpenGL would be drawn here by a software rasterizer: Mesa is told to, or no GPU is there to draw.
    bool IsOpenGlInSoftware() const;

    /// Whether the client draws with Qt Quick's software renderer.
    bool PrefersSoftwareRenderer() const { return !IsGivenByUser() && IsOpenGlInSoftware(); }

    /// Sets Qt Quick's renderer where the software one is preferred; otherwise leaves Qt's own choice.
    void Apply() const;

    /// What a window draws with, as the log names it.
    static QString NameOf(QSGRendererInterface::GraphicsApi api);

private:
    bool HasGpuDevice() const;
    bool IsBackedByHardware(const QString& renderNode) const;

    const QProcessEnvironment environment_;
    const QString devices_;
    const QString renderingNodes_;
};

} // namespace Korvid
