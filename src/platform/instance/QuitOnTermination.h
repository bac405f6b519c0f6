#pragma once

#include <QObject>

class QSocketNotifier;

namespace Korvid {

/// Lets SIGTERM, SIGINT and SIGHUP, as the session sends them at logout, end the event loop like closing the window, so
/// that the application shuts down in order; one that comes during the close changes nothing, also once this object
/// has gone, when the closing signals stay ignored to the process's end. One per process; UI thread.
class QuitOnTermination final : public QObject {
public:
    QuitOnTermination();
    ~QuitOnTermination() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace Korvid
