#pragma once

#include "scripting/modules/ScriptModule.h"

#include <atomic>

namespace Korvid {

/// The module core/v1, whose wrapper sends the scripts' `console` to the log. Any thread.
class ConsoleModule {
public:
    ScriptModule Table();

    std::atomic<bool> AllowVerboseLogging = false;

private:
    QString Shortened(const QString& message) const;
};

} // namespace Korvid
