#pragma once

#include "framework/tasks/Task.h"

class QDir;

namespace Korvid {

class CommandLineArguments;

/// The application's lifecycle, told on the UI thread to every component that lists this interface in its
/// registration, in registration order. A receiver overrides what it cares about.
class IApplicationEventReceiver {
public:
    virtual ~IApplicationEventReceiver() = default;

    /// Once, when the user interface has been created. Here a component takes out the launch switches that it owns.
    virtual void NotifyApplicationInitialized(CommandLineArguments& /*arguments*/, const QDir& /*launchDirectory*/) {}
    /// Once, when the root frame is up.
    virtual Task<> NotifyApplicationStartupFinishedAsync() { co_return; }
    virtual void NotifyApplicationPaused() {}
    virtual void NotifyApplicationDestroyed() {}
    virtual void NotifyApplicationClosed() {}
    /// Asked after `NotifyApplicationClosed`: completes once the work that the close must not cut short, such as a
    /// commit under way, has ended, and refuses such work that comes later. The components go only after that.
    virtual Task<> FinishClosingAsync() { co_return; }
    /// Once after initialization, and whenever the application comes back from a pause.
    virtual void NotifyApplicationResumed() {}
    /// Background work is about to run.
    virtual void NotifyActivatedBackground() {}
};

} // namespace Korvid
