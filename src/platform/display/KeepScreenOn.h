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

private:
    const QString taskName_;
};

} // namespace Korvid
