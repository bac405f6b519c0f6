import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// An entry of the large frame's menu column: the mark at its start while it is active, and a chevron at its end
// while its page may open the side bar, pointing the way the side bar would go.
Item {
    id: root

    required property MainMenuEntry viewModel

    implicitWidth: button.width + (root.viewModel.IsActiveAndSidebarCapable ? 4 : 0)
    implicitHeight: button.height

    Rectangle {
        // Joins the active entry to its side bar.
        anchors.fill: parent
        visible: root.viewModel.IsActiveAndSidebarCapable
        color: Theme.General_IntensityBlack
        radius: 7
    }

    MainMenuEntryButton {
        id: button

        viewModel: root.viewModel
        // As wide as the bar rather than 56: the icons stand in the bar's middle and a caption such as "Customers"
        // shows whole instead of cut short.
        width: 68 + rightPadding - 6
        height: 51
        leftPadding: Spacing.Gap6
        topPadding: Spacing.Gap7
        rightPadding: root.viewModel.IsActiveAndSidebarCapable ? Spacing.Gap10 : Spacing.Gap6
        bottomPadding: Spacing.Gap7
        svgPadding: 0
        layout: LayoutMode.CaptionBelow
        maxLines: 2
    }

    AppIcon {
        objectName: "sidebarChevron"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.viewModel.IsSidebarCapable && root.viewModel.IsActive
        size: Device.Icon16
        source: root.viewModel.IsSidebarActive ? Icon.ChevronLeft : Icon.ChevronRight
        color: Theme.AppFrame_Accent
    }

    Rectangle {
        objectName: "activeMark"
        width: root.viewModel.BoxViewWidthRequest
        height: parent.height
        visible: root.viewModel.IsActive
        color: Theme.AppFrame_Accent
    }
}
