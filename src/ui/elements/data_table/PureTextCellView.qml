import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// A cell's plain text on one line, cut at the end.
AppLabel {
    required property PureTextCellViewModel cell

    objectName: "text"
    leftPadding: 16
    rightPadding: 16
    topPadding: 13
    bottomPadding: 13
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: cell.Alignment
    text: cell.Text
}
