// Saves what the X server shows, for looking at the real program's window: grab_screen FILE... saves one picture in
// each file, in the format its name says, so that a JPEG and a lossless copy of it show the same moment.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    for (int i = 1; i < argc; ++i) {
        if (!screen.save(QString::fromLocal8Bit(argv[i])))
            return 1;
    }
    return 0;
}
