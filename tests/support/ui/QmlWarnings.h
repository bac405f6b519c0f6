#pragma once

#include <QObject>
#include <QStringList>

#include <mutex>

class QQmlEngine;

namespace Korvid {

/// Fails the running test for every warning from QML or Qt Quick during its life: a binding that throws, a binding
/// loop, an image that does not load. There is one at a time.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    Q_DISABLE_COPY_MOVE(QmlWarnings)

    /// Takes the engine's warnings directly, so that none is lost to a log that is installed later.
    void Watch(QQmlEngine& engine);

    /// Removes the warnings so far and returns them, for a test that provokes one.
    QStringList Take();

private:
    static void TakeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void Add(const QString& warning);

    QtMessageHandler previousHandler_;
    QObject connections_;
    std::mutex mutex_;
    QStringList warnings_;
};

} // namespace Korvid
