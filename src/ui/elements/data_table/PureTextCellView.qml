import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A cell's plain text on one line, cut at the end.
AppLabel {
    required property PureTextCellViewModel cell

    objectName: "text"
    leftPadding: Spacing.Gap16
    rightPadding: Spacing.Gap16
    topPadding: Spacing.Gap13
    bottomPadding: Spacing.Gap13
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: cell.Alignment
    text: cell.Text
}
