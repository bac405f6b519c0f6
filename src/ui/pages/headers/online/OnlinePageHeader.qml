import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The header of an in-app web page: back button, title and assistant, over a thin bar that fills while the page
// loads. The bar's row keeps its 2 units when the bar hides, so the header keeps its height. On a desktop or a large
// screen the title starts at the left in a larger size; on a phone it is centred, below the top inset.
Rectangle {
    id: root

    property string title
    // From 0 to 1.
    property real progress
    property bool isProgressVisible
    readonly property bool isDesktop: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop

    implicitHeight: column.implicitHeight
    // The white that turns dark in the dark theme, where the title turns light.
    color: Theme.General_IntensityWhiteX1

    ColumnLayout {
        id: column

        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        spacing: 0

        Item {
            visible: !root.isDesktop
            implicitHeight: Device.SafeInsets.top
        }

        RowLayout {
            spacing: 0

            BackButton {
                Layout.alignment: Qt.AlignVCenter
                Layout.margins: -Spacing.Gap15
                leftPadding: Spacing.Gap31; topPadding: Spacing.Gap30; rightPadding: Spacing.Gap19; bottomPadding: Spacing.Gap25
                backgroundColor: Theme.Neutral_Intensity100
                svgFillColor: Theme.Neutral_Intensity600
            }

            AppLabel {
                objectName: "title"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Layout.leftMargin: Spacing.Gap10; Layout.topMargin: Spacing.Gap14; Layout.rightMargin: Spacing.Gap10; Layout.bottomMargin: Spacing.Gap12
                text: root.title
                color: Theme.Neutral_Intensity900
                font.pixelSize: root.isDesktop ? Device.Headline2 : Device.Body2
                horizontalAlignment: root.isDesktop ? Text.AlignLeft : Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }

            AssistantButton {
                Layout.alignment: Qt.AlignVCenter
                Layout.margins: -Spacing.Gap15
                leftPadding: Spacing.Gap19; topPadding: Spacing.Gap24; rightPadding: Spacing.Gap31; bottomPadding: Spacing.Gap20
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 2

            Rectangle {
                objectName: "progress"
                visible: root.isProgressVisible
                width: parent.width * Math.max(0, Math.min(1, root.progress))
                height: parent.height
                color: Theme.Primary_Intensity400
            }
        }
    }
}
