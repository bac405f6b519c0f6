#include "support/ui/QmlWarnings.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

std::atomic<QmlWarnings*> current = nullptr;

bool IsAboutViews(const QMessageLogContext& context, const QString& message) {
    // What a machine without a desktop always says.
    if (message.startsWith(u"QStandardPaths:") || message.startsWith(u"This plugin does not support"))
        return false;
    // What the browser always says when it starts there.
    if (message.startsWith(u"No suitable graphics backend found") ||
        (message.startsWith(u"QWebEngine") && message.endsWith(u"You should not use it as a QML type.")))
        return false;
    // A video output on the software renderer converts its frames on the CPU, and says so.
    if (message.contains(u"No RHI backend. Using CPU conversion."))
        return false;
    // Qt's animation timer stops its own driver while all its animations pause; a queued stop then finds it stopped.
    if (message == u"QUnifiedTimer::stopAnimationDriver: driver is not running")
        return false;
    const QByteArray category = context.category ? context.category : "default";
    return category == "default" || category == "qml" || category == "js" || category.startsWith("qt.qml") ||
           category.startsWith("qt.quick") || category.startsWith("qt.svg");
}

} // namespace

QmlWarnings::QmlWarnings() {
    Q_ASSERT(!current);
    previousHandler_ = qInstallMessageHandler(&TakeMessage);
    current = this;
}

QmlWarnings::~QmlWarnings() {
    current = nullptr;
    if (const QtMessageHandler installed = qInstallMessageHandler(previousHandler_); installed != &TakeMessage)
        qInstallMessageHandler(installed);
    for (const QString& warning : Take())
        ADD_FAILURE() << "QML warning: " << warning.toStdString();
}

void QmlWarnings::Watch(QQmlEngine& engine) {
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &connections_, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            Add(error.toString());
    });
}

QStringList QmlWarnings::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(warnings_, {});
}

void QmlWarnings::TakeMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QmlWarnings* const self = current;
    if (self && (type == QtWarningMsg || type == QtCriticalMsg) && IsAboutViews(context, message))
        self->Add(message);
    else if (self && self->previousHandler_ && self->previousHandler_ != &TakeMessage)
        self->previousHandler_(type, context, message);
    else
        fprintf(stderr, "%s\n", qUtf8Printable(message));
}

void QmlWarnings::Add(const QString& warning) {
    const std::lock_guard lock(mutex_);
    warnings_ += warning;
}

} // namespace Korvid
