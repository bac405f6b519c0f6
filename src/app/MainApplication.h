#pragma once

#include <QString>

#include <memory>

namespace Korvid {

class App;
class CommandLineArguments;
class Logger;

/// The running client: it starts the log, reads the installation's settings and opens the window. Belongs to the UI
/// thread.
class MainApplication {
public:
    /// Starts only the log, so that whatever fails later is on record.
    MainApplication();
    ~MainApplication();

    void Launch(CommandLineArguments arguments);

private:
    const QString dataFolder_;
    const std::shared_ptr<Logger> logger_;
    std::unique_ptr<App> application_;
};

} // namespace Korvid
