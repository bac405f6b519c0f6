import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// A place to go to, as a row of a context menu. The icon's place is kept also without an icon.
NavigationRow {
    menuAnchorKind: MenuAnchorKind.SubMenuAnchor
    badgeLeftMargin: 8
    buttonPadding: 8
    buttonHorizontalPadding: 32
    textLeftPadding: 8
    textVerticalPadding: 4
    iconRightMargin: 8
    keepsIconSpace: true
}
