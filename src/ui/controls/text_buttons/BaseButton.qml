import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// A captioned push button, whose subclasses bind its three colours to its state.
StyledButton {
    id: root

    // Runs whenever the button is active; bind `isEnabled` to its CanExecute where that matters.
    property ICommand command
    property var commandParameter: root

    property color backgroundColor: "transparent"
    property color textColor
    property color borderColor: "transparent"
    property real borderWidth
    property real cornerRadius: 6
    // More than one lets a long caption wrap rather than be cut.
    property int maximumLineCount: 1

    // The one of the four that fits the button's state.
    function byState(normal: var, mouseOver: var, pressed: var, disabled: var): var {
        return !isActive ? disabled : down ? pressed : isMouseOver || (activeFocus && KeyboardUse.isOn) ? mouseOver : normal;
    }

    horizontalPadding: Spacing.Gap16
    verticalPadding: Spacing.Gap10
    onClicked: {
        if (isActive)
            command?.Execute(commandParameter);
    }

    background: Rectangle {
        color: root.backgroundColor
        radius: root.cornerRadius
        border.width: root.borderWidth
        border.color: root.borderColor

        FocusRing {
            anchors.margins: -Spacing.Gap3
            radius: root.cornerRadius + 3
            item: root
        }
    }

    contentItem: AppLabel {
        objectName: root.objectName ? root.objectName + ".caption" : ""
        text: root.text
        color: root.textColor
        font: root.font
        maximumLineCount: root.maximumLineCount
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
