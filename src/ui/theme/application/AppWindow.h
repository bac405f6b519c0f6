#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QQuickWindow>

namespace Korvid {

/// The application's window. What a desktop offers for the back key is raised as `backRequested`: Alt+Left and a
/// keyboard's Back key at once, Escape and the mouse's back button once no item has taken them, as a dropdown takes
/// Escape to close. Belongs to the UI thread.
class AppWindow final : public QQuickWindow {
    Q_OBJECT

public:
    using QQuickWindow::QQuickWindow;

    static bool IsBackKey(const QKeyEvent& event);

Q_SIGNALS:
    void backRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void RequestBack();
    const ThreadAffinity thread_;
};

} // namespace Korvid
