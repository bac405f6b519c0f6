import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The look of a small round icon button at the right end of an edit's frame.
ImageButtonEx {
    // Shown as it is, but taps pass through it and Tab passes it by: a read-only edit still shows what its button is
    // for.
    property bool inputTransparent

    enabled: !inputTransparent && (tapCommand !== null || canExecute)
    size: Device.Icon24
    svgLeftPadding: Spacing.Gap14
    svgTopPadding: Spacing.Gap16
    svgRightPadding: Spacing.Gap14
    svgBottomPadding: Spacing.Gap16
    isBackgroundCircular: true
    backgroundColor: "transparent"
    svgHoverColor: "transparent"
    svgFillColor: Theme.Neutral_Intensity600
    // While its command runs, the icon pales and no grey disc covers the frame.
    svgDisabledFillColor: inputTransparent ? svgFillColor : Theme.Neutral_Intensity300
    svgDisabledBackgroundColor: "transparent"
    Tracking.track: true
}
