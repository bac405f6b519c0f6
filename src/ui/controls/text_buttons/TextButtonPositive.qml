import QtQuick
import Tambrel.Controls
import Tambrel.Theme

// The primary button: `TextButtonPositive { buttonStyle: ButtonStyle.ButtonOutlineDanger; text: ...; command: ... }`.
// Without a type it is filled.
TextButtonBase {
    // The primary explicit colours fill a contained button, whose text is the secondary one, and are the text and border
    // of the other types.
    readonly property bool isFilled: type !== TextButtonType.Text && type !== TextButtonType.Outline
    readonly property bool isExplicit: mode === TextButtonMode.ByExplicit
    // The fill of a contained button, and the text of the others.
    readonly property color primaryColor: {
        if (isExplicit) {
            return Theme.Color(byState(primaryColorNormal, primaryColorMouseover, primaryColorPress,
                                       primaryColorDisabled));
        }
        if (!isActive)
            return isFilled ? Theme.Neutral_Intensity100 : Theme.Neutral_Intensity600;
        if (type === TextButtonType.Outline && colorStyle === ColorStyle.General)
            return Theme.General_IntensityWhite;
        return shade(byState(ColorIntensity.Intensity400, ColorIntensity.Intensity500, ColorIntensity.Intensity600));
    }

    backgroundColor: {
        if (isFilled)
            return primaryColor;
        if (isExplicit)
            return "transparent";
        if (!isActive)
            return Theme.General_IntensityWhiteX1;
        const tint = byState(null, ColorIntensity.Intensity10, ColorIntensity.Intensity100);
        return type === TextButtonType.Text && tint !== null ? shade(tint) : "transparent";
    }
    textColor: {
        if (!isFilled)
            return primaryColor;
        if (isExplicit)
            return Theme.Color(secondaryColor);
        if (!isActive)
            return Theme.Neutral_Intensity600;
        switch (colorStyle) {
        case ColorStyle.Primary:
        case ColorStyle.Accent1:
        case ColorStyle.Accent2:
        case ColorStyle.Danger:
        case ColorStyle.Positive:
        case ColorStyle.Attention:
            return "white";
        default:
            return readableOn(primaryColor);
        }
    }
    borderColor: isActive || isExplicit ? primaryColor : Theme.Neutral_Intensity400
    borderWidth: type === TextButtonType.Outline ? 1 : 0
    verticalPadding: Spacing.Gap9
}
