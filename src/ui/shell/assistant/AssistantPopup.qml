import QtQuick
import Tambrel.Controls
import Tambrel.Shell
import Tambrel.Theme

// The assistant's popup: the window darkens, an ellipse in the primary colours grows out of the emblem, and the
// assistant introduces itself. A tap anywhere closes it.
PopupView {
    id: root

    required property AssistantViewModel viewModel
    // The toolkit's cubic ease in and out.
    readonly property real easedProgress: progress < 0.5 ? 4 * Math.pow(progress, 3)
                                                         : (Math.pow(2 * (progress - 1), 3) + 2) / 2

    objectName: "assistant.popup"
    popup: viewModel
    Accessible.name: Texts.general("Accessible_Assistant")
    animation: PopupAnimation.None
    enterDuration: 500
    exitDuration: 500
    backgroundColor: "transparent"

    Binding {
        target: root.viewModel
        property: "AnimationState"
        value: root.easedProgress
    }

    Rectangle {
        anchors.fill: parent
        color: root.viewModel.BackgroundColor

        TapHandler { onTapped: root.viewModel.OnBackgroundClicked() }
    }

    Canvas {
        id: background

        readonly property real state: root.viewModel.AnimationState
        readonly property color start: Theme.Primary_Intensity200
        readonly property color end: Theme.Primary_Intensity400

        objectName: "assistantBackground"
        anchors.fill: parent
        // Smooth edges only once it has grown: the frames of the animation go by too fast to show them.
        antialiasing: state === 1
        onStateChanged: requestPaint()
        onStartChanged: requestPaint()
        onEndChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            const alpha = Math.floor(state * 255) / 255;
            if (alpha <= 0)
                return;
            const ellipse = root.viewModel.Background(Qt.size(width, height), 1);
            const gradient = context.createLinearGradient(ellipse.centerX, ellipse.centerY, ellipse.centerX,
                                                          ellipse.centerY + ellipse.a);
            gradient.addColorStop(0, Qt.rgba(start.r, start.g, start.b, alpha));
            gradient.addColorStop(1, Qt.rgba(end.r, end.g, end.b, alpha));
            context.fillStyle = gradient;
            context.beginPath();
            context.ellipse(ellipse.centerX - ellipse.b, ellipse.centerY - ellipse.a, 2 * ellipse.b, 2 * ellipse.a);
            context.fill();
        }
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Device.SafeInsets.left
        anchors.rightMargin: Device.SafeInsets.right
        opacity: root.viewModel.AnimationState

        AppScrollView {
            anchors { fill: parent; bottomMargin: closeButton.height + Spacing.Gap68 }
            clip: true

            Item {
                implicitHeight: introduction.implicitHeight + 72 + 24

                // The scroll view takes the presses on it, for its drags; a tap closes all the same.
                TapHandler { onTapped: root.viewModel.OnBackgroundClicked() }

                Column {
                    id: introduction

                    // 42 from the left edge and 52 from the right, centred once it reaches its widest.
                    x: Math.max(42, (parent.width - width) / 2)
                    y: 72
                    width: Math.min(parent.width - 94, 560)
                    spacing: Spacing.Gap16

                    AppImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 212
                        width: height
                        source: Icon.BrandAssetsOrbekBig
                        fillMode: Image.PreserveAspectFit
                    }

                    FullTextLabel {
                        objectName: "label1"
                        width: parent.width
                        bottomPadding: Spacing.Gap16
                        text: Texts.general("IAmOrbek")
                        color: Theme.General_IntensityWhite
                        font.family: Fonts.Regular
                        font.pixelSize: Device.Headline1
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Repeater {
                        model: [["label2", "OrbekSupportsYou"], ["label3", "OrbekWorksForYou"],
                                ["label4", "OrbekNotFullyActivated"]]

                        Row {
                            id: line

                            required property var modelData

                            width: parent?.width ?? 0
                            spacing: Spacing.Gap16

                            AppIcon {
                                id: check

                                // Level with the first line of the text beside it, however many lines follow.
                                y: 2
                                source: Icon.OrbekCheck
                                color: Theme.General_IntensityWhite
                            }

                            FullTextLabel {
                                objectName: line.modelData[0]
                                width: line.width - check.width - line.spacing
                                text: Texts.general(line.modelData[1])
                                color: Theme.General_IntensityWhite
                                font.family: Fonts.Regular
                                font.pixelSize: Device.Body1
                            }
                        }
                    }
                }
            }
        }

        TextButtonPositive {
            id: closeButton

            objectName: "closeButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Spacing.Gap60 }
            leftPadding: Spacing.Gap32
            rightPadding: Spacing.Gap32
            topPadding: Spacing.Gap9
            bottomPadding: Spacing.Gap9
            buttonStyle: ButtonStyle.ButtonOutlineWhite
            text: Texts.general("ButtonClose")
            command: root.viewModel.CloseCommand
        }
    }

    // Lies over the emblem that was tapped, at its size.
    ImageButtonEx {
        objectName: "closeIcon"
        description: Texts.general("ButtonClose")
        anchors { top: parent.top; right: parent.right }
        anchors.topMargin: root.viewModel.IconMargin.top
        anchors.rightMargin: root.viewModel.IconMargin.right
        opacity: root.viewModel.AnimationState
        leftPadding: root.viewModel.IconPadding.left
        topPadding: root.viewModel.IconPadding.top
        rightPadding: root.viewModel.IconPadding.right
        bottomPadding: root.viewModel.IconPadding.bottom
        svgPadding: root.viewModel.IconSvgPadding.left
        size: root.viewModel.IconSize
        primaryImageSource: Icon.Close
        isBackgroundCircular: true
        backgroundColor: "transparent"
        svgFillColor: Theme.General_IntensityWhite
        svgHoverColor: "#33FFFFFF"
        tapCommand: root.viewModel.CloseCommand
    }
}
