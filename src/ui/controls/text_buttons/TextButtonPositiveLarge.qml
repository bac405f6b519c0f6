import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The primary button in its taller form, for a width that it is given.
TextButtonPositive {
    cornerRadius: 8
    horizontalPadding: Spacing.Gap5
    verticalPadding: Spacing.Gap14
}
