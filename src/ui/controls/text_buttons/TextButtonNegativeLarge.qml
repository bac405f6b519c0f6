import QtQuick
import Tambrel.Controls

// The secondary button in its taller form, for a width that it is given.
TextButtonNegative {
    cornerRadius: 8
    horizontalPadding: 5
    verticalPadding: 12
}
