#include "app/startup/RendererChoice.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

// An empty Qt Quick window of the client's size, in the colour that the client's cards have: what the client's start
// is measured against, with the same look at the screen.
int main(int argc, char** argv) {
    Korvid::RendererChoice(QProcessEnvironment::systemEnvironment()).Apply();
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 1280; height: 800; visible: true; color: "white"; title: "Bare" }
    )");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
