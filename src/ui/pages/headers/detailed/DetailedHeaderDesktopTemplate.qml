import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The detailed header on a desktop: the first title above the second and third on one line, between the back and
// the assistant button, and the tabs across the whole width below. The buttons hang from the top and keep the header
// at least as high as they are.
Rectangle {
    id: root

    required property DetailedHeaderViewModel viewModel
    readonly property real collapsedHeight: implicitHeight
    // Five columns of automatic width, the middle one stretching, 6 apart; the outer two stay empty.
    readonly property real columnSpacing: Spacing.Gap6
    readonly property real titlesHeight: (title1.visible ? title1.implicitHeight : 0)
                                         + (title2and3.visible ? title2and3.implicitHeight : 0)
    readonly property real tabsHeight: tabs.visible ? tabs.implicitHeight : 0

    implicitHeight: Math.max(titlesHeight + tabsHeight, back.y + back.height + 12, assistant.y + assistant.height + 12)
    clip: true

    BackButton {
        id: back

        x: root.columnSpacing + 16
        y: 12
        backgroundColor: Theme.Color(root.viewModel.BackButtonBackgroundColorApplicationStyle)
        svgFillColor: Theme.Color(root.viewModel.BackButtonFillColorApplicationStyle)
    }

    Column {
        id: titles

        x: (back.visible ? back.x + back.width + 16 : root.columnSpacing) + root.columnSpacing
        width: (assistant.visible ? assistant.x - 16 : root.width - root.columnSpacing) - root.columnSpacing - x

        HeaderStateTitle {
            id: title1

            objectName: "title1"
            width: Math.min(implicitWidth, titles.width)
            topPadding: Spacing.Gap15
            text: root.viewModel.Title1.Text
            visible: root.viewModel.Title1.IsVisible
            color: Theme.Color(root.viewModel.TitleApplicationStyle2)
        }

        HeaderTitleLine {
            id: title2and3

            objectName: "title2and3"
            width: Math.min(implicitWidth, titles.width)
            first: root.viewModel.Title2
            second: root.viewModel.Title3Desktop
            firstColor: Theme.Color(root.viewModel.TitleApplicationStyle)
            secondColor: Theme.Color(root.viewModel.TitleApplicationStyle2)
            fontSize: Device.Headline2
            visible: root.viewModel.Title2.IsVisible || root.viewModel.Title3.IsVisible
        }
    }

    AssistantButton {
        id: assistant

        x: root.width - root.columnSpacing - 16 - width
        y: 12
        svgFillColor: Theme.Color(root.viewModel.AssistantButtonFillColorApplicationStyle)
    }

    HeaderTabStrip {
        id: tabs

        objectName: "tabSelectorLandscape"
        x: 16
        y: root.height - root.tabsHeight
        width: Math.min(implicitWidth, root.width - 32)
        viewModel: root.viewModel
    }
}
