#pragma once

#include "platform/desktop/ILauncher.h"

namespace Korvid {

/// Starts the application that the desktop has registered for a scheme or a file type. No state; any thread.
///
/// QDesktopServices would not do: it reports success whether or not there is such an application.
class DesktopLauncher final : public ILauncher {
public:
    Task<bool> OpenAsync(QUrl uri) override;
};

} // namespace Korvid
