#pragma once

#include <QString>

class QObject;

namespace Korvid {

/// The automation ids of a control and its ancestors, the outermost first, joined by dots.
struct ControlName {
    /// On the UI thread. An object that is no item, such as a handler, counts as part of the item that it is in.
    static ControlName Of(QObject& control);

    QString Plain;
    /// An id that comes from a binding may be record data, and is replaced by its hash.
    QString Hashed;
};

} // namespace Korvid
