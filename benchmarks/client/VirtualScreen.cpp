/*
 * Starts an Xvfb server of its own, keeps one xcb connection to it and reads the pixels of its
 * root window. The constructor works in a fixed order, as each step needs the one before: server
 * process, display number, connection, root window. The readers then share the connection and the
 * root; each asks for an image, checks that the reply holds enough bytes and throws otherwise.
 * Clicks go round the connection, through an xdotool process that finds the server by its display
 * name.
 */
#include "client/VirtualScreen.h"

#include "framework/errors/Exception.h"

#include <QImage>
#include <QThread>

#include <memory>

namespace Korvid {

namespace {

// xcb allocates its replies with malloc and leaves them to the caller, hence free as the deleter.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t* Connect(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    // xcb_connect returns an object even when it fails, and that object has to be released too
    // before the throw.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        throw InvalidOperationException(u"No connection to the X server "_s + display);
    }
    return connection;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

VirtualScreen::VirtualScreen() {
    // Xvfb writes its display's number to the descriptor once it takes connections.
    const QString numberFile = folder_.filePath(u"display"_s);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.setStandardOutputFile(QProcess::nullDevice());
    // The file's path arrives as $0, so the shell does not parse it as code. With exec, Xvfb takes
    // the shell's place, and terminate() in the destructor reaches the server itself.
    server_.start(
        u"sh"_s,
        {u"-c"_s,
         uR"(exec Xvfb -displayfd 3 -screen 0 %1x%2x24 -br -nolisten tcp 3>"$0" 2>/dev/null)"_s.arg(Width).arg(Height),
         numberFile});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    QByteArray number;
    // The newline marks the number as complete: a "1" read while "12" is being written does not
    // end the loop.
    while (!number.endsWith('\n')) {
        if (std::chrono::steady_clock::now() > deadline || server_.state() == QProcess::NotRunning)
            throw InvalidOperationException(u"Xvfb did not start."_s);
        QThread::msleep(10);
        QFile file(numberFile);
        if (file.open(QIODevice::ReadOnly))
            number = file.readAll();
    }
    display_ = u':' + QString::fromLatin1(number.trimmed());
    connection_ = Connect(display_);
    root_ = RootOf(connection_);
}

VirtualScreen::~VirtualScreen() {
    xcb_disconnect(connection_);
    server_.terminate();
    server_.waitForFinished();
}

// Both ends count: rows 10 to 14 make a height of 5.
int VirtualScreen::RunsOf(quint32 rgb, int x, int top, int bottom) const {
    const int height = bottom - top + 1;
    const auto image = Own(xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, x, top, 1, height, ~0U), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4 * height)
        throw InvalidOperationException(u"The screen cannot be read."_s);
    // A depth of 24 comes as 32-bit pixels in the machine's order: 0x..RRGGBB.
    const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(image.get()));
    int runs = 0;
    bool inside = false;
    for (int row = 0; row < height; ++row) {
        const bool matches = (pixels[row] & 0xFFFFFF) == rgb;
        // Adds one only at the row where a stretch begins: matches of 0, 1, 1, 0, 1 give 2.
        runs += matches && !inside;
        inside = matches;
    }
    return runs;
}

quint32 VirtualScreen::PixelAt(int x, int y) const {
    const auto image = Own(xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, x, y, 1, 1, ~0U), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        throw InvalidOperationException(u"The screen cannot be read."_s);
    return *reinterpret_cast<const quint32*>(xcb_get_image_data(image.get())) & 0xFFFFFF;
}

void VirtualScreen::Save(const QString& path) const {
    const auto image = Own(xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, Width, Height, ~0U), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4 * Width * Height)
        throw InvalidOperationException(u"The screen cannot be read."_s);
    QDir().mkpath(QFileInfo(path).path());
    // The QImage is a view of the reply's memory, so `image` has to outlive the save.
    if (!QImage(xcb_get_image_data(image.get()), Width, Height, QImage::Format_RGB32).save(path))
        throw InvalidOperationException(u"The screen cannot be saved to "_s + path);
}

void VirtualScreen::Click(int x, int y) const {
    QProcess xdotool;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(u"xdotool"_s, {u"mousemove"_s, QString::number(x), QString::number(y), u"click"_s, u"1"_s});
    // The wait also fails when xdotool could not be started.
    if (!xdotool.waitForFinished() || xdotool.exitCode() != 0)
        throw InvalidOperationException(u"xdotool did not click."_s);
}

} // namespace Korvid
