import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.ShellSamples
import Tambrel.Theme

// A page as the shell shows it: a header with the real back button and the side bar's maximize button, then its colour.
Rectangle {
    id: root

    required property SamplePage viewModel

    color: Theme.General_IntensityWhiteX1
    StatusBar.textColor: root.viewModel.StatusBarTextColor

    Rectangle {
        id: header

        width: root.width
        height: 56
        color: Theme.Primary_Intensity500

        BackButton {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
        }

        AppLabel {
            objectName: "title"
            x: 48
            width: root.width - 96
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.General_IntensityWhite
            font.family: Fonts.Medium
            font.pixelSize: Device.Headline4
            text: root.viewModel.Title
        }

        MaximizeOrMinimizeButton {
            visible: PageContext.current.IsEmbeddedInSideBar
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: header.height + 16
        anchors.margins: 16
        radius: 8
        color: root.viewModel.Tint
        opacity: 0.35

        MouseArea {
            anchors.fill: parent
            enabled: root.viewModel.IsTappable
            onClicked: root.viewModel.Taps = root.viewModel.Taps + 1
        }
    }

    // A line to type into, as a search box or an edit of a real page would be.
    TextInput {
        objectName: "entry"
        activeFocusOnTab: true
        x: 32
        y: header.height + 32
        width: 200
        height: 24
        color: Theme.Neutral_Intensity900
        font.pixelSize: Device.Body1
    }
}
