pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The search bar: back, the search input and the assistant, with the strip of categories below once there are two.
Rectangle {
    id: root

    required property SearchPageViewModel viewModel
    property var headerBackgroundColor
    readonly property real collapsedHeight: implicitHeight

    objectName: "searchHeader"
    implicitHeight: Device.SafeInsets.top + bar.height + (strip.visible ? strip.implicitHeight : 0)
    color: headerBackgroundColor ?? Theme.General_IntensityWhiteX1

    Item {
        id: bar

        x: Device.SafeInsets.left
        y: Device.SafeInsets.top
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        height: Math.max(back.height + 30, input.implicitHeight + 16)

        GrayRoundButton {
            id: back

            objectName: "backButton"
            Accessible.name: Texts.general("Back")
            x: 15
            anchors.verticalCenter: parent.verticalCenter
            primaryImageSource: Icon.ArrowLeft
            tapCommand: root.viewModel.CloseCommand
        }

        SearchInput {
            id: input

            anchors.left: back.right
            anchors.leftMargin: Spacing.Gap15
            anchors.right: assistant.left
            anchors.rightMargin: Spacing.Gap15
            anchors.verticalCenter: parent.verticalCenter
            viewModel: root.viewModel
        }

        AssistantButton {
            id: assistant

            anchors.right: parent.right
            anchors.rightMargin: Spacing.Gap15
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    TabControl {
        id: strip

        objectName: "TabSelector"
        anchors.top: bar.bottom
        x: Device.SafeInsets.left + (Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop ? 16 : 4)
        width: Math.min(implicitWidth, root.width - x - Device.SafeInsets.right)
        visible: root.viewModel.AreTabsVisible
        model: root.viewModel.ItemSource
        selectedIndex: root.viewModel.SelectedTabIndex
        selectionColor: Theme.Neutral_Intensity600
        linePadding: Spacing.Gap12
        onSelectedIndexChanged: {
            if (selectedIndex >= 0 && root.viewModel.SelectedTabIndex !== selectedIndex)
                root.viewModel.SelectedTabIndex = selectedIndex;
        }
        // qml-delegates: the strip styles its direct children, so each tab reads a view-model that may be null.
        delegate: HeaderTab { titleColor: Theme.Neutral_Intensity900; font.family: Fonts.Bold }
    }
}
