#pragma once

#include <QColor>
#include <QString>

namespace Korvid {

/// One button of a dialog.
struct DialogOption {
    QString Caption;
    QString Id;
    /// Invalid for the dialog's own colour.
    QColor Color;
    bool IsCancel = false;
    bool IsDestruction = false;

    /// Whether it is an ordinary choice.
    bool IsOption() const { return !IsCancel && !IsDestruction; }

    bool operator==(const DialogOption&) const = default;
};

} // namespace Korvid
