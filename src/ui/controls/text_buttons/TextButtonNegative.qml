import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The secondary button: a lighter fill of its colour style, whatever its type and mode. It follows a later change of its
// colour style, as the primary button does: an owner that changes it means the button to show it.
TextButtonBase {
    backgroundColor: isActive ? shade(byState(ColorIntensity.Intensity200, ColorIntensity.Intensity300,
                                             ColorIntensity.Intensity400))
                             : Theme.Neutral_Intensity100
    textColor: isActive ? readableOn(shade(ColorIntensity.Intensity200)) : Theme.Neutral_Intensity600
}
