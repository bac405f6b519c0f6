#pragma once

#include <memory>

namespace Korvid {

class IAuthenticationBrowser;

/// Supplies the browser in which the user signs in. It belongs to the UI thread.
class IBrowserService {
public:
    virtual ~IBrowserService() = default;

    /// Always the same one.
    virtual std::shared_ptr<IAuthenticationBrowser> GetBrowser() = 0;
};

} // namespace Korvid
