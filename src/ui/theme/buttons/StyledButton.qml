import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// The base of the text buttons: their style, font, hover and keys, without any drawing.
T.AbstractButton {
    id: root

    // Gives the next two, unless the button sets one itself: `buttonStyle: ButtonStyle.ButtonOutlineDanger`.
    property int buttonStyle: ButtonStyle.None
    property int type: ButtonStyles.typeOf(buttonStyle)
    property int colorStyle: ButtonStyles.colorStyleOf(buttonStyle)
    // False shows the disabled colours and takes the button out of the Tab order, while it keeps its taps from what
    // lies under it. Views set this and never `enabled`, as an item that Qt disables lets a tap through to whatever
    // lies beneath. A button's own `onClicked` checks `isActive`.
    property bool isEnabled: true
    readonly property bool isActive: enabled && isEnabled
    readonly property bool isMouseOver: hover.hovered && isActive
    // Qt's button writes its own role over `Accessible.role`; assistive tools hear this one.
    property int accessibleRole: Accessible.Button

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    font.family: Fonts.Bold
    font.pixelSize: Device.ButtonTextLarge
    hoverEnabled: false
    focusPolicy: Qt.TabFocus
    // A control writes this whenever its `focusPolicy` changes, before it says so: this binding has the last word.
    activeFocusOnTab: activeFocus || isActive && (focusPolicy & Qt.TabFocus) !== 0
    Accessible.role: accessibleRole
    Accessible.name: text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    MouseHover { id: hover }
}
