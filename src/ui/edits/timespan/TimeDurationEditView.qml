import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A span of time: its start and its end, each a date beside a time, and its length under them, with one assistive
// line for all. The end's date follows from its time and is never typed.
Item {
    id: root

    required property TimeDurationEditViewModel viewModel
    readonly property real rowSpacing: Spacing.Gap10

    objectName: viewModel.Id
    implicitHeight: assistive.y + assistive.implicitHeight

    DateTimeEditView {
        id: start

        objectName: "start"
        width: root.width
        viewModel: root.viewModel.StartDateTimeEdit
    }
    DateTimeEditView {
        id: end

        objectName: "end"
        y: start.implicitHeight + root.rowSpacing
        width: root.width
        viewModel: root.viewModel.EndDateTimeEdit
    }
    DurationEditView {
        id: duration

        objectName: "duration"
        y: end.y + end.implicitHeight + root.rowSpacing
        width: root.width
        viewModel: root.viewModel.DurationEdit
    }
    AssistiveTextLabel {
        id: assistive

        y: duration.y + duration.implicitHeight + root.rowSpacing
        width: root.width
        editViewModel: root.viewModel
        text: root.viewModel.CurrentAssistiveText
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
