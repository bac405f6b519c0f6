#pragma once

#include "app/GuardedApplication.h"
#include "app/startup/StartupRegistration.h"
#include "platform/instance/QuitOnTermination.h"

namespace Korvid {

class SingleInstance;
struct LaunchArguments;

/// The client's process: the application object, one instance per data folder, the start-up over it and the event
/// loop, up to the exit code. UI thread.
class ClientProgram final {
public:
    /// Creates the application object, so that whatever else the process needs can be created before it runs.
    ClientProgram(int& argc, char** argv, StartupOptions startup = {});

    /// Starts the client, or hands its link to the one already running, and runs it to its end.
    int Run();

private:
    /// From a later start: whether it is to serve the folder itself, since the first one ends for it. Throws when the
    /// first does not answer.
    bool HandOver(SingleInstance& instance, const LaunchArguments& arguments) const;

    const StartupOptions startup_;
    /// Started by the system for one background run, without a window.
    const bool isBackgroundRun_;
    const GuardedApplication application_;
    const QuitOnTermination termination_;
};

} // namespace Korvid
