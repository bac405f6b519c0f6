import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// The page of one record: its header in the brand colours or in white, its elements on the page's grey in cards, or
// plain on white.
Rectangle {
    id: root

    required property DetailsPageViewModel viewModel
    // What the page frame reaches the lists through, as on the bare base view.
    readonly property BasePage page: basePage.page
    readonly property color headerColor: Theme.Color(viewModel.HeaderColorStyle === "Primary"
                                                     ? ApplicationStyle.BrandHeader_Background
                                                     : ApplicationStyle.General_IntensityWhiteX1)

    objectName: "DetailsPageView"
    StatusBar.textColor: viewModel.StatusBarTextColorStyle
    color: viewModel.ElementStyle === ElementStyle.Plain ? Theme.General_IntensityWhiteX1 : Theme.Neutral_Intensity100
    // Elements that fade their overflow out fade into the page's background.
    onColorChanged: adoptGradientColor()
    Component.onCompleted: adoptGradientColor()

    function adoptGradientColor() {
        Theme.UsePageTransitionGradientColor = true;
        Theme.PageTransitionGradientColor = color;
    }

    BasePageView {
        id: basePage

        anchors.fill: parent
        viewModel: root.viewModel
        expandedHeaderBackgroundColor: root.headerColor
        collapsedHeaderBackgroundColor: root.headerColor
        expandedHeaderElevation: 16
        collapsedHeaderElevation: 16
    }
}
