#pragma once

#include <QAccessible>

namespace Korvid {

/// What the desktop's accessibility bus hears of the window and its items: Qt Quick's own accessible interfaces,
/// wrapped so that they tell what Qt 6.4 leaves out or gets wrong.
///
/// - An item that is disabled says so: Qt's item, or one of our buttons that looks and acts disabled while its item
///   stays enabled to keep a tap from what lies under it (`isActive` false). It takes no focus either, and a change
///   of either is announced.
/// - A plain text that takes no Tab is not focusable, which Qt says of every text.
/// - A button of ours has the role that it says in `accessibleRole`, such as a chip's check box: Qt's button sets its
///   own role over the one that a view gives `Accessible.role`, as it is completed and again as a screen reader comes.
/// - A button of ours that is checked or not, such as a chip, says which in `accessibleChecked`: Qt's button writes its
///   own unchecked state over the one that a view gives `Accessible.checked`, as it is completed while a screen reader
///   runs and again as one comes, so a chip chosen before its page opened would read unchecked. A change of it is
///   announced.
/// - An input says the description that it holds in `accessibleDescription`, such as that it is needed: Qt's text
///   field and text area write their placeholder over the one that a view gives `Accessible.description`, as they
///   are completed while a screen reader runs and again as one comes. A change of it is announced.
/// - An input that is only read, or a control of ours that stands for one and says so in `readOnly`, says that it is
///   read-only, not editable, opens no list, and is focusable only where Tab reaches it: Qt's text field says editable
///   and focusable whatever it is, and a read-only edit's list control says what it would open.
/// - A control that opens a list says in `accessibleExpanded` whether it is open, which Qt 6.4's `Accessible` cannot
///   say. Its bridge to the bus forwards no change of it, so the change is sent to the bus here, as the bridge sends
///   the changes that it does forward.
/// - A change of `Accessible.selected`, as the arrow keys make in a tab strip, reaches the bus the same way: the
///   bridge drops it too.
/// - An item says in `accessibleAnnouncement` what a screen reader should hear of a change that moves no focus, such
///   as the value that a step button reached or the step that a wizard came to. Each new text is announced; an empty
///   one is not, and makes the same text news again.
/// - Places are in the screen's own pixels, as assistive tools read them, also when the interface is scaled
///   (`QT_SCALE_FACTOR`): a magnifier then follows the right place.
///
/// Web views keep the browser's own interfaces. Belongs to the UI thread.
class QuickAccessibility {
public:
    /// Puts the wrapping before every other source of interfaces, Qt Quick's included. Call it before the first view is
    /// made: an interface made before keeps Qt's states.
    static void Install();
    static void Uninstall();

    /// Whether the interface is one of the wrapped ones.
    static bool IsWrapped(const QAccessibleInterface* accessible);
};

} // namespace Korvid
