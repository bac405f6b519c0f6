#pragma once

#include <QGuiApplication>

namespace Korvid {

/// Qt's application object, with the last net under an event handler that throws: the failure is logged and the
/// application goes on.
class GuardedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace Korvid
