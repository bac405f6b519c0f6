import QtQuick
import QtQuick.Templates as T
import Tambrel.Controls
import Tambrel.Theme

// A check box at the right of its caption.
//
//     Checkbox { isChecked: root.viewModel.IsOn; onToggled: root.viewModel.IsOn = isChecked }
T.CheckBox {
    id: root

    property alias isChecked: root.checked
    property string caption
    // A smaller text below the caption.
    property string label
    property bool isReadOnly

    implicitWidth: Math.max(captionLabel.implicitWidth, optionLabel.implicitWidth) + spacing + box.width
    implicitHeight: Math.max(texts.implicitHeight, box.height)
    spacing: Spacing.Gap6
    enabled: !isReadOnly
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption || label

    // Flips the check as a tap does, and says so. Code may call it also while the box is read-only, which keeps only the
    // user's taps away.
    function tap() {
        toggle();
        toggled();
    }

    // Covers the row and reaches beyond it; its circle lies around the box.
    ImageButtonEx {
        x: -svgLeftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.width + svgLeftPadding + svgRightPadding
        layout: LayoutMode.CaptionLeft
        isBackgroundCircular: true
        size: Device.Icon24
        svgPadding: Spacing.Gap14
        svgLeftPadding: Spacing.Gap16
        svgRightPadding: Spacing.Gap16
        backgroundColor: "transparent"
        svgDisabledBackgroundColor: "transparent"
        svgHoverColor: Theme.Neutral_Intensity100
        svgTappedColor: Theme.Neutral_Intensity200
        canExecute: true
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onClicked: root.tap()
    }

    Column {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        width: box.x - root.spacing

        FullTextLabel {
            id: captionLabel

            objectName: "caption"
            width: texts.width
            visible: text.trim() !== ""
            text: root.caption
        }

        FullTextLabel {
            id: optionLabel

            objectName: "trueOption"
            width: texts.width
            visible: text.trim() !== ""
            text: root.label
            color: Theme.Neutral_Intensity700
            font.family: Fonts.Regular
            font.pixelSize: Device.Caption
        }
    }

    Rectangle {
        id: box

        objectName: "checkboxControl"
        x: root.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: Device.Icon24.width
        height: Device.Icon24.height
        radius: 4
        color: !root.enabled ? Theme.Neutral_Intensity100 : root.checked ? Theme.Primary_Intensity400 : "transparent"
        border.color: !root.enabled ? Theme.Neutral_Intensity300
                                    : root.checked ? Theme.Primary_Intensity400 : Theme.Neutral_Intensity600

        AppIcon {
            anchors.centerIn: parent
            visible: root.checked
            source: Icon.CheckSmall
            size: Device.Icon16
            color: root.enabled ? Theme.General_IntensityWhite : Theme.Neutral_Intensity600
            Accessible.ignored: true
        }

        FocusRing {
            anchors.margins: -Spacing.Gap4
            radius: 8
            item: root
        }
    }
}
