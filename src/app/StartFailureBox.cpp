/*
 * Loads a QML box with the message and the application's display name, then runs an event loop of
 * its own until the box reports that it was closed.
 */
#include "app/StartFailureBox.h"

#include "foundation/logging/Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace Korvid {

void ShowStartFailure(const QString& message) {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal")
        return;
    // Declared before the component and the box, so that it is destroyed after both.
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/Tambrel/App/StartFailureBox.qml"_s));
    const std::unique_ptr<QObject> box(component.createWithInitialProperties(
        {{u"message"_s, message}, {u"title"_s, QGuiApplication::applicationDisplayName()}}));
    if (!box) {
        // The message has reached the standard error output already.
        Log::LogWarn("The start failure could not be shown: {}", component.errorString());
        return;
    }
    // The box is known here only as a QObject, so its QML signal is connected by name; quit ends
    // the loop below.
    QObject::connect(box.get(), SIGNAL(closed()), QCoreApplication::instance(), SLOT(quit()));
    QGuiApplication::exec();
}

} // namespace Korvid
