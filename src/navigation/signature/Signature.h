#pragma once

#include <QString>

namespace Korvid {

/// How one signature dialog ended.
struct Signature {
    /// A PNG data URL; null when no image was taken.
    QString ImageDataUrl;
    /// The user closed the dialog with its close button.
    bool WasCancelled = false;
};

} // namespace Korvid
