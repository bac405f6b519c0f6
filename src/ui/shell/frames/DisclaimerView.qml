import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// The disclaimer in the notification strip, with a button that closes it.
Rectangle {
    id: root

    required property DisclaimerViewModel viewModel

    implicitHeight: Math.max(text.implicitHeight, close.implicitHeight)
    color: Theme.Attention_Intensity100

    FullTextLabel {
        id: text

        objectName: "disclaimer"
        anchors { left: parent.left; right: close.left; verticalCenter: parent.verticalCenter }
        topPadding: Spacing.Gap4
        bottomPadding: Spacing.Gap4
        text: root.viewModel.Disclaimer
        color: Theme.Attention_Intensity500
        font.pixelSize: Device.SmallText
        font.family: Fonts.Regular
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1.4
    }

    ImageButtonEx {
        id: close

        objectName: "closeDisclaimer"
        description: Texts.general("ButtonClose")
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        padding: Spacing.Gap8
        primaryImageSource: Icon.Close
        size: Device.Icon16
        backgroundColor: "transparent"
        svgFillColor: Theme.Attention_Intensity500
        svgHoverColor: Theme.Attention_Intensity10
        svgTappedColor: Theme.Attention_Intensity200
        tapCommand: root.viewModel.CloseCommand
    }
}
