pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The bar of a details page that was left: its titles between a button that returns to it and one that drops the
// bar. Its host lets it reach 8 under what follows it, so that only its top corners show rounded.
Rectangle {
    id: root

    required property DetailedHeaderMinimizedViewModel viewModel

    objectName: "detailedHeaderMinimized"
    implicitWidth: 375
    implicitHeight: 16 + row.implicitHeight + 24
    radius: 8
    color: Theme.Color(viewModel.BackgroundApplicationStyle)

    RowLayout {
        id: row

        x: 3
        y: 16
        width: root.width - 6
        spacing: 0

        DetailedHeaderMinimizedButton {
            viewModel: root.viewModel
            objectName: "restoreButton"
            primaryImageSource: Icon.ChevronUp
            tapCommand: root.viewModel.RestoreButtonCommand
        }

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter

            HeaderStateTitle {
                objectName: "title1"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: root.viewModel.Title1?.Text ?? ""
                color: Theme.Color(root.viewModel.TitleApplicationStyle)
                font.pixelSize: Device.Caption
            }

            HeaderTitleLine {
                objectName: "title2and3"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                first: root.viewModel.Title2
                second: root.viewModel.Title3
                firstColor: Theme.Color(root.viewModel.TitleApplicationStyle)
                secondColor: Theme.Color(root.viewModel.TitleApplicationStyle2)
                fontSize: Device.Caption
            }
        }

        DetailedHeaderMinimizedButton {
            viewModel: root.viewModel
            objectName: "closeButton"
            primaryImageSource: Icon.Close
            tapCommand: root.viewModel.CloseButtonCommand
        }
    }
}
