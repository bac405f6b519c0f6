import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// One page of a container, where the container placed it and as its transition has it.
Item {
    id: root

    required property ShellPage viewModel
    // What the page's view asks of the status bar, for the frame.
    readonly property int statusBarTextColor: StatusBarTextColorConverter.textColorOf(host.view)

    objectName: root.viewModel.AutomationId
    x: root.viewModel.Bounds.x
    y: root.viewModel.Bounds.y
    width: root.viewModel.Bounds.width
    height: root.viewModel.Bounds.height
    // A page that is pushed out of sight or covered is not drawn and takes no input. Hiding alone leaves a covered
    // page's focused input the keys; disabling takes its focus until the page shows again.
    visible: width > 0 && height > 0 && root.viewModel.Opacity > 0 && !root.viewModel.IsCovered
    enabled: !root.viewModel.IsCovered
    opacity: root.viewModel.Opacity
    clip: true
    onStatusBarTextColorChanged: root.viewModel.ReportStatusBarTextColor(root.statusBarTextColor)
    Component.onCompleted: root.viewModel.ReportStatusBarTextColor(root.statusBarTextColor)
    // At rest and uncovered: the keyboard comes to the page, so that a screen reader announces it.
    FocusArea.isShown: root.visible && root.enabled && root.viewModel.Opacity === 1 && root.viewModel.Scale === 1
                       && root.viewModel.TranslationX === 0 && root.viewModel.TranslationY === 0
    transform: [
        Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: root.viewModel.Scale
            yScale: root.viewModel.Scale
        },
        Rotation { origin.x: root.width / 2; origin.y: root.height / 2; angle: root.viewModel.Rotation },
        Translate { x: root.viewModel.TranslationX; y: root.viewModel.TranslationY }
    ]

    Rectangle { anchors.fill: parent; color: Theme.General_IntensityWhiteX1 }
    // The page underneath must not take a tap on an empty spot of this one.
    InputBarrier {}

    ViewHost {
        id: host

        anchors.fill: parent
        viewModel: root.viewModel.Page
        PageContext.provided: root.viewModel.Context
    }
}
