import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// The area that opens the pad: a tap, or Enter or Space while the keyboard is on it. Only a pointer draws on the pad,
// which a screen reader hears here before it opens. A tap also takes the focus, so that signing ends the typing of a
// name, whose toolbar would otherwise come back over the page's buttons when the pad closes.
Item {
    id: root

    property bool interactive: true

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

    function activate() {
        if (root.interactive)
            root.activated();
    }

    TapHandler {
        enabled: root.interactive
        onTapped: {
            root.forceActiveFocus(Qt.MouseFocusReason);
            root.activated();
        }
    }

    FocusRing {
        objectName: "focusRing"
        anchors.margins: -Spacing.Gap3
        radius: 7
        item: root
        z: 1
    }
}
