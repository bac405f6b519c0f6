import QtQuick
import Tambrel.Controls

// The primary button in its taller form, for a width that it is given.
TextButtonPositive {
    cornerRadius: 8
    horizontalPadding: 5
    verticalPadding: 14
}
