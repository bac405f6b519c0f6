import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A row of an edit's option list. It keeps a highlight while its option is selected; the pointer's highlight comes
// first. The list owner handles the tap.
DropdownMenuOptionBase {
    id: root

    property IDropdownMenuOption option
    readonly property bool isSelected: option?.IsSelected ?? false
    // The row that the edit's arrow keys are on, while the input keeps the focus.
    property bool isHighlighted
    // The bus hears no such move of the focus from Qt, so the row that the arrows reach is announced there too.
    property string accessibleAnnouncement: isHighlighted ? Accessible.name : ""

    objectName: option?.Id ?? "[-]"
    text: option?.Caption ?? ""
    // Follows the theme when it changes between light and dark, rather than keeping the colour the row was made with.
    restColor: isSelected ? Theme.Primary_Intensity10 : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.selected: isSelected
    // Told as a move of the focus, so that a screen reader reads the row that the arrows reach.
    Accessible.focused: isHighlighted

    // The row that Return would choose, drawn as the focus ring is: its fill alone is too faint beside a selected
    // row or the list's ground.
    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        visible: root.isHighlighted
        color: Theme.Transparent
        border.width: 2
        border.color: Theme.Primary_Intensity600
    }
}
