import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The list page's title with the filter menu's arrow after it; a tap, or Enter or Space while the keyboard is on it,
// opens the menu below it. A long title is cut short before the arrow.
Item {
    id: root

    required property ListPageViewModel viewModel
    property color titleColor
    property color arrowColor
    property real fontSize: Device.Headline2

    objectName: "filter"
    implicitWidth: title.implicitWidth + arrow.implicitWidth
    implicitHeight: Math.max(title.implicitHeight, arrow.implicitHeight)
    Accessible.role: root.viewModel.HasFilter ? Accessible.Button : Accessible.Heading
    Accessible.name: title.text
    activeFocusOnTab: root.viewModel.HasFilter
    Keys.onReturnPressed: root.viewModel.openMenu(root)
    Keys.onEnterPressed: root.viewModel.openMenu(root)
    Keys.onSpacePressed: root.viewModel.openMenu(root)

    FocusRing {
        anchors.margins: -Spacing.Gap3
        item: root
    }

    AppLabel {
        id: title

        objectName: "filterTitle"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, root.width - arrow.implicitWidth))
        text: root.viewModel.Title
        color: root.titleColor
        font.pixelSize: root.fontSize
    }

    AppLabel {
        id: arrow

        objectName: "filterArrow"
        anchors.verticalCenter: parent.verticalCenter
        x: title.width
        visible: text !== ""
        text: root.viewModel.MenuArrowText
        color: root.arrowColor
        font.family: Fonts.AwesomeSolid
        font.pixelSize: root.fontSize
    }

    TapHandler {
        enabled: root.viewModel.HasFilter
        onTapped: root.viewModel.openMenu(root)
    }
}
