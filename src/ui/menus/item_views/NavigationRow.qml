import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// What the two rows of a place to go to share. Everything above the button lets the taps through to it.
Item {
    id: root

    required property NavigationMenuItemViewModel viewModel
    property int menuAnchorKind
    // What the sub-menu that the row opens is called.
    readonly property string menuName: root.viewModel.Caption.Text
    property real leftPadding
    // How far the divider and the button reach past the row's end, over the menu's padding.
    property real buttonOverhang
    property real buttonPadding
    property real buttonHorizontalPadding: buttonPadding
    property real badgeLeftMargin
    property real textLeftPadding
    property real textVerticalPadding
    property real iconRightMargin
    property bool keepsIconSpace

    readonly property real contentHeight: Math.max(button.implicitHeight,
                                                   texts.implicitHeight + 2 * textVerticalPadding)

    objectName: viewModel.Id
    // The row's button takes the focus and the tap, so it is what a screen reader meets: Qt 6.4 calls it a button
    // whatever role it is given, and the row itself stands aside.
    Accessible.ignored: true
    implicitWidth: texts.x + Math.ceil(Math.max(caption.implicitWidth, details.implicitWidth)) + textLeftPadding + icon.width
                   + iconRightMargin
    implicitHeight: divider.height + contentHeight

    MenuItemDivider {
        id: divider

        width: root.width + root.buttonOverhang
        shown: root.viewModel.ShowMenuItemDivider
        color: Theme.Neutral_Intensity300
    }

    ImageButtonEx {
        id: button

        objectName: "captionAndDescription"
        y: divider.height
        width: root.width + root.buttonOverhang
        height: root.contentHeight
        topPadding: root.buttonPadding
        bottomPadding: root.buttonPadding
        leftPadding: root.buttonHorizontalPadding
        rightPadding: root.buttonHorizontalPadding
        // An empty line of the caption's font gives the row its least height.
        caption: " "
        Accessible.name: root.viewModel.Caption.Text
        // The place where the user is.
        Accessible.selected: root.viewModel.IsSelected
        captionFontSize: Device.Body1
        layout: LayoutMode.CaptionRight
        backgroundColor: root.viewModel.IsSelected ? Theme.ContextMenu_BrandItemSelected : "transparent"
        svgHoverColor: Theme.Neutral_Intensity200
        svgTappedColor: root.viewModel.IsSelected ? Theme.Neutral_Intensity200 : Theme.Neutral_Intensity300
        svgFillColor: "transparent"
        tapCommand: root.viewModel.Command
        tapCommandParameter: root
    }

    Rectangle {
        id: badge

        x: root.leftPadding + root.badgeLeftMargin
        anchors.verticalCenter: button.verticalCenter
        width: 24
        height: Math.max(24, index.implicitHeight)
        radius: 4
        color: Theme.Neutral_Intensity100

        AppLabel {
            id: index

            objectName: "index"
            anchors.centerIn: parent
            text: root.viewModel.Index
            color: Theme.Neutral_Intensity700
            font.pixelSize: Device.MicroLabel
            font.family: Fonts.Bold
        }
    }

    Column {
        id: texts

        x: badge.x + badge.width + root.textLeftPadding
        anchors.verticalCenter: button.verticalCenter
        width: icon.x - x - root.textLeftPadding
        spacing: Spacing.Gap6

        FullTextLabel {
            id: caption

            objectName: "caption"
            width: parent.width
            text: root.viewModel.Caption.Text
            color: Theme.ContextMenu_BrandItemTextPrimary
            font.pixelSize: Device.Body1
            font.family: Fonts.Medium
        }

        FullTextLabel {
            id: details

            objectName: "details"
            width: parent.width
            visible: root.viewModel.Details.IsVisible
            text: root.viewModel.Details.Text
            color: Theme.ContextMenu_BrandItemTextSecondary
            font.pixelSize: Device.Body1
            font.family: Fonts.Medium
        }
    }

    AppIcon {
        id: icon

        x: root.width - width - root.iconRightMargin
        anchors.verticalCenter: button.verticalCenter
        visible: root.keepsIconSpace || root.viewModel.IconRight.IsVisible
        source: root.viewModel.IconRight.Source
        color: Theme.Color(root.viewModel.IconRight.ApplicationStyle)
    }
}
