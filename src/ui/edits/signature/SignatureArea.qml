import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The area that opens the pad: a tap, or Enter or Space while the keyboard is on it. Only a pointer draws on the pad,
// which a screen reader hears here before it opens. A tap also takes the focus, so that signing ends the typing of a
// name, whose toolbar would otherwise come back over the page's buttons when the pad closes. The ring shows only while
// the keyboard is in use, not after a tap, also once the pad has closed.
Item {
    id: root

    property bool interactive: true
    // The last to use the area was a pointer.
    property bool tapped: false

    signal activated

    // Qt refuses to take the area out of the Tab chain while it has the focus: it gives that up first.
    onInteractiveChanged: {
        if (!interactive)
            focus = false;
        activeFocusOnTab = interactive;
    }
    Component.onCompleted: activeFocusOnTab = interactive
    Accessible.role: Accessible.Button
    Accessible.description: Texts.general("SignaturePad_PointerOnly")
    Accessible.onPressAction: root.activate()
    Keys.onReturnPressed: root.activate()
    Keys.onEnterPressed: root.activate()
    Keys.onSpacePressed: root.activate()
    // Any key, Tab too, says the keyboard is in use again; the key goes on to do its work.
    Keys.onPressed: event => {
        tapped = false;
        event.accepted = false;
    }

    function activate() {
        if (root.interactive)
            root.activated();
    }

    TapHandler {
        enabled: root.interactive
        onTapped: {
            root.tapped = true;
            root.forceActiveFocus(Qt.MouseFocusReason);
            root.activated();
        }
    }

    FocusRing {
        objectName: "focusRing"
        anchors.margins: -Spacing.Gap3
        radius: 7
        visible: root.activeFocus && !root.tapped
        z: 1
    }
}
