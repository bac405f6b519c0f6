import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The header row of a section: the collapse arrow or the icon, the title with its subtitle, and the action button at
// the end. A tap on the row collapses or expands a section that can.
Item {
    id: root

    required property GeneralSectionViewModel viewModel
    readonly property bool isLarge: viewModel.TitleStyle !== TitleStyle.Small
    readonly property size iconSize: isLarge ? Device.Icon24 : Device.Icon16

    objectName: viewModel.Id
    implicitHeight: Math.max(title.implicitHeight, action.visible ? action.implicitHeight : 0, iconSize.height) + 16
    Accessible.role: viewModel.IsCollapsible ? Accessible.Button : Accessible.Heading
    Accessible.name: viewModel.Title
    Accessible.onPressAction: root.viewModel.ToggleCollapsed.Execute(root)

    TapHandler {
        enabled: root.viewModel.IsCollapsible
        onTapped: root.viewModel.ToggleCollapsed.Execute(root)
    }

    AppIcon {
        id: chevron

        objectName: "chevron"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.viewModel.IsCollapsible
        size: Device.Icon16
        source: root.viewModel.IsCollapsed ? Icon.ChevronUp : Icon.ChevronDown
        color: Theme.Neutral_Intensity600
    }

    AppIcon {
        id: icon

        objectName: "icon"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.viewModel.Icon.trim() !== ""
        size: root.iconSize
        source: root.viewModel.Icon
        color: root.isLarge ? Theme.General_IntensityBlackX1 : Theme.Neutral_Intensity600
    }

    FullTextLabel {
        id: title

        readonly property real start: chevron.visible || icon.visible ? root.iconSize.width + 8 : 0

        objectName: "title"
        x: start
        anchors.verticalCenter: parent.verticalCenter
        width: (action.visible ? action.x - 8 : root.width) - x
        text: root.viewModel.SubTitle === "" ? root.viewModel.Title : root.viewModel.Title + " " + root.viewModel.SubTitle
        color: Theme.Neutral_Intensity1000
        font.family: root.viewModel.TitleStyle === TitleStyle.Small ? Fonts.Medium : Fonts.Bold
        font.pixelSize: root.viewModel.TitleStyle === TitleStyle.Large ? Device.Headline3
                        : root.viewModel.TitleStyle === TitleStyle.Medium ? Device.Headline4 : Device.Body1
    }

    GrayRoundButton {
        id: action

        objectName: "action"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.viewModel.ImageButtonViewModel.IsVisible
        backgroundColor: "transparent"
        size: Device.Icon20
        primaryImageSource: root.viewModel.ImageButtonViewModel.Source
        tapCommand: root.viewModel.ImageButtonViewModel.CommandAsync
    }
}
