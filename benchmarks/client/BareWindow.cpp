#include "app/startup/RendererChoice.h"
#include "ui/theme/images/LocalImageProvider.h"
#include "ui/theme/text/Fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

// What the client's start is measured against: without an argument an empty Qt Quick window of the client's size, in
// the colour that the client's cards have; with a QML file's path, the window that the file describes, such as a static
// copy of the client's first page. Such a file draws with the client's own fonts and tinted icons, which the client
// loads and renders at its start too, so it gets them the same way: the embedded fonts and the image provider.
int main(int argc, char** argv) {
    Korvid::RendererChoice(QProcessEnvironment::systemEnvironment()).Apply();
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    if (argc > 1) {
        Korvid::Fonts::Install();
        engine.addImageProvider(Korvid::LocalImageProvider::Name, new Korvid::LocalImageProvider);
        engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    } else {
        engine.loadData(R"(
            import QtQuick
            Window { width: 1280; height: 800; visible: true; color: "white"; title: "Bare" }
        )");
    }
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
