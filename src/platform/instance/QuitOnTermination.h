#pragma once

#include <QObject>

class QSocketNotifier;

namespace Korvid {

/// Lets SIGTERM and SIGINT, as the session sends them at logout, end the event loop like closing the window, so that
/// the application shuts down in order. One per process; UI thread.
class QuitOnTermination final : public QObject {
public:
    QuitOnTermination();
    ~QuitOnTermination() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace Korvid
