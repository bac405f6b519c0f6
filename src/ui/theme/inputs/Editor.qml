import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// Several lines of input without border, padding or background. It grows with its text.
T.TextArea {
    id: root

    // As an Entry's: Qt's text area writes its placeholder over `Accessible.description` as a screen reader comes.
    property string accessibleDescription

    implicitWidth: placeholder.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.ceil(Math.max(contentHeight, placeholder.visible ? placeholder.implicitHeight : 0))
                    + topPadding + bottomPadding
    color: Theme.Neutral_Intensity900
    placeholderTextColor: Theme.Neutral_Intensity600
    selectionColor: Theme.Primary_Intensity500
    selectedTextColor: Theme.General_IntensityWhite
    font.family: Fonts.Regular
    font.pixelSize: Device.Body1
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    Accessible.description: accessibleDescription
    // In a form, Tab goes to the next field.
    Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

    FullTextLabel {
        id: placeholder

        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        Accessible.ignored: true
    }
}
