#pragma once

#include "devhub/Backend.h"
#include "devhub/faults/Gate.h"

#include <mutex>

namespace DevHub {

/// Lets a person or a script stage what a client must get over while it runs, through POST requests below
/// "/devhub/" (see `Main.cpp`'s help). Only a backend started with "--control" has them: they need no sign-in.
class Control {
public:
    /// `packageFolder` is read again at each publication.
    Control(Backend& backend, QString packageFolder);

private:
    Response Publish(const Request& request);
    Response Fail(const Request& request);
    Response Tokens(const Request& request);
    Response Blocks(const Request& request);
    Response Forge(const Request& request);
    Response Change(const Request& request);
    /// A record that the office creates: the body is {"type", "uid", "fields", "lookups"}, so that a uid of any length
    /// or character can be staged.
    Response Add(const Request& request);
    /// What the crash and usage service has received, oldest first: each record's fields as `TelemetryReceiver`
    /// keeps them. This and the diagnostic reports are the requests here that read instead of staging.
    Response TelemetryRecords() const;
    /// The diagnostic reports received, oldest first: "message", the archive's "entries" and "withToken".
    Response DiagnosticReports() const;

    Backend& backend_;
    const QString packageFolder_;
    int publications_ = 0;
    /// Holds the answers of the "held" failures until the next heal. Control requests may come on any connection.
    std::mutex heldMutex_;
    Gate held_;
};

} // namespace DevHub
