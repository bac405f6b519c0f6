import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A span of time: its start and its end, each a date beside a time, and its length under them, with one assistive
// line for all. The end's date follows from its time and is never typed.
Item {
    id: root

    required property TimeDurationEditViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: rows.implicitHeight

    Column {
        id: rows

        width: root.width
        spacing: 10

        DateTimeEditView {
            objectName: "start"
            width: rows.width
            viewModel: root.viewModel.StartDateTimeEdit
        }
        DateTimeEditView {
            objectName: "end"
            width: rows.width
            viewModel: root.viewModel.EndDateTimeEdit
        }
        DurationEditView {
            objectName: "duration"
            width: rows.width
            viewModel: root.viewModel.DurationEdit
        }
        AssistiveTextLabel {
            width: rows.width
            editViewModel: root.viewModel
            text: root.viewModel.CurrentAssistiveText
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
