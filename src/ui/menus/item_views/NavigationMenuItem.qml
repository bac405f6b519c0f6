import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// A place to go to, as a row of a bottom sheet or of the more menu: its number, caption and details, and an icon.
NavigationRow {
    id: root

    menuAnchorKind: MenuAnchorKind.ListItem
    leftPadding: 10
    buttonOverhang: 10
    buttonPadding: 20
    textLeftPadding: 12
    iconRightMargin: 13
}
