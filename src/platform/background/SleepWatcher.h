#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QObject>

#include <functional>
#include <utility>

namespace Korvid {

/// Tells once that the computer is about to sleep. Belongs to the UI thread.
class SleepWatcher : public QObject {
    Q_OBJECT

public:
    explicit SleepWatcher(std::function<void()> sleeping) : sleeping_(std::move(sleeping)) {}

public Q_SLOTS:
    void OnPrepareForSleep(bool starting) {
        thread_.Check();
        if (starting && sleeping_)
            std::exchange(sleeping_, {})();
    }

private:
    ThreadAffinity thread_;
    std::function<void()> sleeping_;
};

} // namespace Korvid
