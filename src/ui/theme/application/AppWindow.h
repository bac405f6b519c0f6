#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QQuickWindow>

namespace Korvid {

/// The application's window. What a desktop offers for the back key (Escape, Alt+Left, a keyboard's Back key and the
/// mouse's back button) goes to the items first, as every key and button does; what none of them takes is raised as
/// `backRequested`. Belongs to the UI thread.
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
