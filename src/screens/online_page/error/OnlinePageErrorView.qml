import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// Why an online page could not be shown, over the dimmed sign-in picture, with a button back.
Flickable {
    id: root

    property OnlinePageErrorViewModel viewModel

    objectName: "OnlinePageError"
    contentHeight: Math.max(height, column.implicitHeight + 96)
    clip: true

    AppImage {
        width: root.width
        height: root.contentHeight
        source: Icon.LoginBackground
        fillMode: Image.PreserveAspectCrop

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.35
        }
    }

    Column {
        id: column

        x: 48
        y: 48
        width: root.width - 96
        spacing: Spacing.Gap16

        AppImage {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 212
            width: Math.min(parent.width, 212 * implicitWidth / Math.max(1, implicitHeight))
            source: Icon.SiteNotFoundError
        }

        FullTextLabel {
            objectName: "ErrorHeader"
            width: parent.width
            leftPadding: Spacing.Gap10; topPadding: Spacing.Gap16; rightPadding: Spacing.Gap10; bottomPadding: Spacing.Gap32
            text: root.viewModel?.ErrorHeader ?? ""
            horizontalAlignment: Text.AlignHCenter
            // The picture behind is dark in either theme.
            color: "white"
            font.pixelSize: Device.Headline2
        }

        FullTextLabel {
            objectName: "ErrorText"
            width: parent.width
            leftPadding: Spacing.Gap10; topPadding: Spacing.Gap16; rightPadding: Spacing.Gap10; bottomPadding: Spacing.Gap32
            text: root.viewModel?.ErrorDescription ?? ""
            horizontalAlignment: Text.AlignHCenter
            // The picture behind is dark in either theme.
            color: "white"
            font.pixelSize: Device.Caption
        }

        TextButtonPositive {
            objectName: "OnlinePageErrorBackBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.general("OnlinePageError_Back")
            buttonStyle: ButtonStyle.ButtonTextPrimary
            command: root.viewModel?.BackButton ?? null
        }
    }
}
