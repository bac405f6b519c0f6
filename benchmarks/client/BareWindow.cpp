#include "app/startup/RendererChoice.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

// What the client's start is measured against: without an argument an empty Qt Quick window of the client's size, in
// the colour that the client's cards have; with a QML file's path, the window that the file describes, such as a static
// copy of the client's first page.
int main(int argc, char** argv) {
    Korvid::RendererChoice(QProcessEnvironment::systemEnvironment()).Apply();
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    if (argc > 1) {
        engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    } else {
        engine.loadData(R"(
            import QtQuick
            Window { width: 1280; height: 800; visible: true; color: "white"; title: "Bare" }
        )");
    }
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
