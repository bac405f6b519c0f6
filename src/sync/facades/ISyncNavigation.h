#pragma once

#include "framework/events/Event.h"

namespace Korvid {

/// What the synchronization needs of the navigation. UI thread, also for the events.
class ISyncNavigation {
public:
    virtual ~ISyncNavigation() = default;

    virtual bool IsSearchPageShown() const = 0;

    Event<> NavigationStarted;
    Event<> NavigationFinished;
};

} // namespace Korvid
