#pragma once

#include <QString>

namespace Korvid {

/// Keeps the display on for as long as any instance exists. Any thread may create and destroy one; neither waits for
/// the desktop.
class [[nodiscard]] KeepScreenOn {
public:
    explicit KeepScreenOn(QString taskName);
    ~KeepScreenOn();
    Q_DISABLE_COPY_MOVE(KeepScreenOn)

    static int RunningCount();
    static bool IsRunning() { return RunningCount() > 0; }

    /// Switches the display request on, or off unless a holder still runs, and logs which for the named task.
    static void SetKeepScreen(bool on, const QString& taskName);
    /// Whether the application asks the desktop to keep the screen on.
    static bool KeepOn();

private:
    const QString taskName_;
};

} // namespace Korvid
