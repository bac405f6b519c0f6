import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// One line of input without border, padding or background.
T.TextField {
    id: root

    // Asks an on-screen keyboard for its number keys.
    property bool isNumeric
    // What a screen reader hears after the name, such as that the field is needed. Qt's text field writes its
    // placeholder over `Accessible.description` as a screen reader comes, so views set this one.
    property string accessibleDescription

    implicitWidth: Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
    color: Theme.Neutral_Intensity900
    placeholderTextColor: Theme.Neutral_Intensity600
    selectionColor: Theme.Primary_Intensity500
    selectedTextColor: Theme.General_IntensityWhite
    font.family: Fonts.Regular
    font.pixelSize: Device.Body1
    verticalAlignment: TextInput.AlignVCenter
    // Qt would cut a text at 32,767 characters, and saving would then lose the rest.
    maximumLength: 0x7fffffff
    selectByMouse: true
    inputMethodHints: isNumeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    Accessible.description: accessibleDescription

    AppLabel {
        id: placeholder

        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        horizontalAlignment: root.effectiveHorizontalAlignment
        verticalAlignment: root.verticalAlignment
        Accessible.ignored: true
    }
}
