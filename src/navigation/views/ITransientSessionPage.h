#pragma once

namespace Korvid {

/// A page that may run inside an editing session; the shell shows it over everything while it does. UI thread.
class ITransientSessionPage {
public:
    virtual ~ITransientSessionPage() = default;

    virtual bool RunsInTransientSession() const = 0;
};

} // namespace Korvid
