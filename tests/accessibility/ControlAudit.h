#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace Korvid {

/// One control of a window, as a screen reader and the keyboard meet it.
struct AuditedControl {
    /// The accessible role's name.
    QString Role;
    /// The accessible name; empty when it has none.
    QString Name;
    /// The item's objectName, or its type with the nearest named ancestor when it has none.
    QString Item;
    /// In window coordinates.
    QRectF Bounds;
    /// False for a disabled control, and for an icon button whose command cannot run.
    bool Enabled = true;
    /// Whether Tab reaches it or an item inside it.
    bool Reachable = false;
};

/// What a window offers to the keyboard and to a screen reader: every control in its accessibility tree, with the
/// faults that keep someone without a pointer or without sight from using one.
///
/// A control is an item whose accessible role is one that acts (button, check box, tab, edit, menu item, link, a list
/// item that can be pressed). Faults: a control without a name, or named by an automation id where a person would
/// read its caption or a description (a name that it shows is no id); an enabled control that Tab cannot reach; a Tab
/// stop that other items hide, such as one on a page under another; an item that takes clicks or Tab stops outside any
/// control, which a screen reader then cannot name or tell what it is. A Tab stop inside no control that has a role of
/// its own is only noted: it costs the keyboard a step and hides nothing.
///
/// A composite (a tab list, a list, a menu) is one Tab stop for the controls in it, among which the arrow keys move.
/// An item that says that a screen reader should ignore it may take clicks, as a barrier does. While an overlay that
/// takes the focus holds it, only the overlay is audited: it keeps Tab within it and lies over the rest. A dropdown
/// that leaves the keyboard with the input it hangs under belongs to that input while it has the focus: the input's
/// arrow keys reach its rows, and it closes once the focus leaves, so what it covers is not hidden from Tab.
///
/// The Tab chain is followed as Qt follows it when Tab is pressed, without moving the focus, so the audit leaves the
/// window as it found it. Web content is left to the web engine. UI thread.
struct ControlAudit {
    QList<AuditedControl> Controls;
    QStringList Faults;
    QStringList Notes;

    static ControlAudit Of(QQuickWindow& window);

    /// One line for each control, then the faults and the notes, each line starting with its kind.
    QString ToText() const;
};

} // namespace Korvid
