import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A cell's text in its colour, bold or regular.
AppLabel {
    required property FormattedTextCellViewModel cell

    objectName: "text"
    leftPadding: 16
    rightPadding: 16
    topPadding: 13
    bottomPadding: 13
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: cell.Alignment
    text: cell.Text
    font.family: cell.FontFamily
    color: Theme.Color(cell.ApplicationStyle)
}
