import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A cell's text in its colour, bold or regular.
AppLabel {
    required property FormattedTextCellViewModel cell

    objectName: "text"
    leftPadding: Spacing.Gap16
    rightPadding: Spacing.Gap16
    topPadding: Spacing.Gap13
    bottomPadding: Spacing.Gap13
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: cell.Alignment
    text: cell.Text
    font.family: cell.FontFamily
    color: Theme.Color(cell.ApplicationStyle)
}
