#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

namespace Korvid {

/// An X server of the benchmark's own (Xvfb) with a black root, and the benchmark's look at it. Programs started on
/// it show real windows that take real mouse input; it is watched from the benchmark's thread only.
class VirtualScreen {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 800;

    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// Such as ":3", for DISPLAY.
    const QString& Display() const { return display_; }

    /// How many separate stretches of the colour `rgb` (0xRRGGBB) the column at `x` holds from row `top` to `bottom`.
    int RunsOf(quint32 rgb, int x, int top, int bottom) const;

    quint32 PixelAt(int x, int y) const;

    /// The whole screen as a PNG file.
    void Save(const QString& path) const;

    /// A press and release of the left button at that point, through the X server's test input.
    void Click(int x, int y) const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

} // namespace Korvid
