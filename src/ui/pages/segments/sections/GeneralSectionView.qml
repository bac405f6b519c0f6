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
    implicitHeight: Math.max(title.implicitHeight + 2 * title.verticalMargin,
                             (action.visible ? action.implicitHeight : 0) + 16, iconSize.height + 16)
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
        // The variant of black that turns light in the dark theme, where the plain one would vanish.
        color: root.isLarge ? Theme.General_IntensityBlackX1 : Theme.Neutral_Intensity600
    }

    // The title and the subtitle in one paragraph. A small title looks like its subtitle; a medium or a large one
    // stands out, and a large one has no margin of its own. The look follows the style of the latest update, also
    // in a header that an update keeps: one fixed at the first would show a style the script no longer asks for.
    FullTextLabel {
        id: title

        readonly property real start: chevron.visible || icon.visible ? root.iconSize.width + 8 : 0
        readonly property real verticalMargin: root.viewModel.TitleStyle === TitleStyle.Large ? 0 : Spacing.Gap8
        readonly property real rightMargin: root.viewModel.TitleStyle === TitleStyle.Large ? 0 : Spacing.Gap16
        readonly property int titleSize: root.viewModel.TitleStyle === TitleStyle.Large ? Device.Headline2
                                         : root.viewModel.TitleStyle === TitleStyle.Medium ? Device.Body2 : Device.Caption

        objectName: "titleAndSubtitle"
        x: start
        anchors.verticalCenter: parent.verticalCenter
        width: (action.visible ? action.x - 8 : root.width) - x - rightMargin
        text: root.viewModel.TitleMarkup(root.viewModel.Title,
                                         root.viewModel.TitleStyle === TitleStyle.Small ? Theme.Neutral_Intensity700
                                                                                        : Theme.Neutral_Intensity900,
                                         titleSize, root.viewModel.SubTitle, Theme.Neutral_Intensity700, Device.Caption)
        textFormat: Text.RichText
        font.family: Fonts.Regular
        font.pixelSize: titleSize
        Accessible.name: root.viewModel.SubTitle ? root.viewModel.Title + " " + root.viewModel.SubTitle : root.viewModel.Title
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
