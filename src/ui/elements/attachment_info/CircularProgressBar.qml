import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// The transfer's state as a round icon button inside a ring that runs while the transfer waits, moves or has failed.
// A tap fetches the file where that is possible.
Item {
    id: root

    required property AttachmentInfoElementViewModel viewModel
    // The file's name, which the state says beside the other files' states.
    property string fileName

    implicitWidth: Device.Icon24.width + 12
    implicitHeight: Device.Icon24.height + 12

    ImageButtonEx {
        objectName: "status"
        anchors.centerIn: parent
        visible: root.viewModel.StatusIcon !== ""
        size: Device.Icon24
        svgPadding: Spacing.Gap6
        isBackgroundCircular: true
        layout: LayoutMode.CaptionNotShown
        primaryImageSource: root.viewModel.StatusIcon
        // The caption is a technical name that is never shown; a screen reader says the state in words.
        description: root.fileName ? Texts.general("Accessible_StateOf", root.fileName, root.viewModel.StatusDescription)
                                   : root.viewModel.StatusDescription
        svgFillColor: Theme.Color(root.viewModel.IconFill)
        backgroundColor: Theme.Color(root.viewModel.IconBackground)
        svgHoverColor: Theme.Color(root.viewModel.IconHover)
        svgTappedColor: Theme.Color(root.viewModel.IconTapped)
        tapCommand: root.viewModel.IconCommand
        Tracking.track: true
    }

    ProgressCircle {
        objectName: "ring"
        anchors.fill: parent
        visible: root.viewModel.IsRingVisible
        progress: root.viewModel.Percent
        trackColor: root.viewModel.RingTrack
        spinnerColor: root.viewModel.RingSpinner
    }
}
