import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// A place to go to, as a row of a bottom sheet or of the more menu: its number, caption and details, and an icon.
NavigationRow {
    id: root

    menuAnchorKind: MenuAnchorKind.ListItem
    leftPadding: Spacing.Gap10
    buttonOverhang: 10
    buttonPadding: Spacing.Gap20
    textLeftPadding: Spacing.Gap12
    iconRightMargin: Spacing.Gap13
}
