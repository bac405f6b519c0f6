import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// A row of a bottom sheet or of the more menu. The whole row is one button, reaching 10 past the row's end over the
// menu's padding; the chevron lies on its right end.
Item {
    id: root

    required property PopupMenuItemViewModel viewModel
    // Tells a menu that this row opened it.
    // What the sub-menu that the row opens is called: the row itself stands aside.
    readonly property string menuName: button.Accessible.name
    readonly property int menuAnchorKind: MenuAnchorKind.ListItem

    objectName: viewModel.Id
    // The row's button takes the focus and the tap, so it is what a screen reader meets: Qt 6.4 calls it a button
    // whatever role it is given, and the row itself stands aside.
    Accessible.ignored: true
    implicitWidth: button.implicitWidth
    implicitHeight: divider.height + button.implicitHeight

    MenuItemDivider {
        id: divider

        width: root.width + 10
        shown: root.viewModel.ShowMenuItemDivider
        color: Theme.Color(root.viewModel.MenuItemDividerColor)
        opacity: root.viewModel.DividerOpacity
    }

    ImageButtonEx {
        id: button

        y: divider.height
        width: root.width + 10
        padding: Spacing.Gap20
        svgRightPadding: Spacing.Gap4
        layout: LayoutMode.CaptionRight
        horizontalAlignment: Qt.AlignLeft
        caption: root.viewModel.Caption.Text
        // A row of an icon alone, such as the way back, is named by its id.
        // The way back is an arrow alone.
        Accessible.name: caption || (root.objectName === "BackItem" ? Texts.general("Back") : "")
        // The current filter, or the row whose sub-menu is open.
        Accessible.selected: root.viewModel.IsSelected
        captionFontSize: Device.Body1
        captionFontFamily: Fonts.Medium
        primaryImageSource: root.viewModel.IconLeft
        size: root.viewModel.MenuButtonSize
        backgroundColor: "transparent"
        svgFillColor: Theme.Color(root.viewModel.Button.StyleFill)
        svgHoverColor: Theme.Color(root.viewModel.Button.StyleMouseover)
        tapCommand: root.viewModel.Command
        tapCommandParameter: root
    }

    AppIcon {
        anchors.right: parent.right
        anchors.rightMargin: Spacing.Gap13 // from the row's end, 23 from the button's
        anchors.verticalCenter: button.verticalCenter
        visible: root.viewModel.IconRight.IsVisible
        source: root.viewModel.IconRight.Source
        color: Theme.Color(root.viewModel.IconRight.ApplicationStyle)
    }
}
