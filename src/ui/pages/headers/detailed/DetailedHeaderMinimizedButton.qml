import QtQuick
import QtQuick.Layouts
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// A round button at an end of the minimized detailed header, in the colours of the header's back button. It reaches
// over the bar's padding, so that its tap area is larger than the circle.
ImageButtonEx {
    required property DetailedHeaderMinimizedViewModel viewModel

    Layout.alignment: Qt.AlignCenter
    Layout.leftMargin: 1
    Layout.topMargin: -Spacing.Gap15
    Layout.rightMargin: 1
    Layout.bottomMargin: -Spacing.Gap15
    padding: Spacing.Gap15
    svgPadding: Spacing.Gap4
    isBackgroundCircular: true
    size: Device.Icon24
    backgroundColor: Theme.Color(viewModel.BackButtonBackgroundColorApplicationStyle)
    svgFillColor: Theme.Color(viewModel.BackButtonFillColorApplicationStyle)
    svgHoverColor: "transparent"
    svgTappedColor: "transparent"
    Tracking.track: true
}
