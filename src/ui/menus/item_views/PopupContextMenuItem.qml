import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// A row of a context menu, beside which its sub-menu opens; the row of the open sub-menu is marked.
Item {
    id: root

    required property PopupMenuItemViewModel viewModel
    // What the sub-menu that the row opens is called: the row itself stands aside.
    readonly property string menuName: button.Accessible.name
    readonly property int menuAnchorKind: MenuAnchorKind.SubMenuAnchor

    objectName: viewModel.Id
    // The row's button takes the focus and the tap, so it is what a screen reader meets: Qt 6.4 calls it a button
    // whatever role it is given, and the row itself stands aside.
    Accessible.ignored: true
    implicitWidth: button.implicitWidth
    implicitHeight: divider.height + button.implicitHeight

    MenuItemDivider {
        id: divider

        width: root.width
        shown: root.viewModel.ShowMenuItemDivider
        color: Theme.Color(root.viewModel.MenuItemDividerColor)
        opacity: root.viewModel.DividerOpacity
    }

    ImageButtonEx {
        id: button

        y: divider.height
        width: root.width
        leftPadding: Spacing.Gap8
        topPadding: Spacing.Gap8
        rightPadding: Spacing.Gap32 // keeps the caption clear of the chevron
        bottomPadding: Spacing.Gap8
        svgRightPadding: Spacing.Gap4
        layout: LayoutMode.CaptionRight
        horizontalAlignment: Qt.AlignLeft
        caption: root.viewModel.Caption.Text
        // The way back is an arrow alone.
        Accessible.name: caption || (root.objectName === "BackItem" ? Texts.general("Back") : "")
        // The current filter, or the row whose sub-menu is open.
        Accessible.selected: root.viewModel.IsSelected
        captionFontSize: Device.Body1
        captionFontFamily: Fonts.Regular
        primaryImageSource: root.viewModel.IconLeft
        size: root.viewModel.MenuButtonSize
        backgroundColor: root.viewModel.IsSelected ? Theme.ContextMenu_BrandItemSelected : "transparent"
        svgHoverColor: Theme.Neutral_Intensity200
        svgTappedColor: root.viewModel.IsSelected ? Theme.Neutral_Intensity200 : Theme.Neutral_Intensity300
        svgFillColor: Theme.Color(root.viewModel.Button.StyleFill)
        tapCommand: root.viewModel.Command
        tapCommandParameter: root
    }

    AppIcon {
        anchors.right: parent.right
        anchors.rightMargin: Spacing.Gap8
        anchors.verticalCenter: button.verticalCenter
        visible: root.viewModel.IconRight.IsVisible
        source: root.viewModel.IconRight.Source
        color: Theme.Color(root.viewModel.IconRight.ApplicationStyle)
    }
}
