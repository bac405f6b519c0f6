import QtQuick
import Tambrel.Pages

// A side button of the navigation footer's phone row: it fills its cell and keeps no padding of its own.
FooterPhoneCellButton {
    fillsCell: true
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
}
