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
    readonly property bool isMouseOver: hover.hovered && enabled

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    font.family: Fonts.Bold
    font.pixelSize: Device.ButtonTextLarge
    hoverEnabled: false
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    MouseHover { id: hover }
}
