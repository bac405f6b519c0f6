import QtQuick
import Tambrel.Controls
import Tambrel.Menus
import Tambrel.Theme

// A place to go to, as a row of a context menu. The icon's place is kept also without an icon.
NavigationRow {
    menuAnchorKind: MenuAnchorKind.SubMenuAnchor
    badgeLeftMargin: Spacing.Gap8
    buttonPadding: Spacing.Gap8
    buttonHorizontalPadding: Spacing.Gap32
    textLeftPadding: Spacing.Gap8
    textVerticalPadding: Spacing.Gap4
    iconRightMargin: Spacing.Gap8
    keepsIconSpace: true
}
