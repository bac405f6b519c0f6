#pragma once

#include <QString>

namespace Korvid {

/// One tab of a page, as the remote control finds it. UI thread.
class IPageTab {
public:
    virtual ~IPageTab() = default;

    /// Set by the page's script.
    virtual QString Id() const = 0;
};

} // namespace Korvid
