import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A date and a time side by side, each in its own frame, with one assistive line under both.
Item {
    id: root

    required property DateTimeEditViewModel viewModel
    readonly property real halfWidth: (width - 10) / 2

    objectName: viewModel.Id
    implicitHeight: Math.max(date.implicitHeight, time.implicitHeight) + (assistive.visible ? assistive.implicitHeight : 0)

    DateEditView {
        id: date

        width: root.halfWidth
        viewModel: root.viewModel.DateEdit
    }
    SingleTimeEditView {
        id: time

        x: root.halfWidth + 10
        width: root.halfWidth
        viewModel: root.viewModel.TimeEdit
    }
    AssistiveTextLabel {
        id: assistive

        y: Math.max(date.implicitHeight, time.implicitHeight)
        width: root.width
        editViewModel: root.viewModel
        visible: !root.viewModel.IsEditAChildEdit
        text: root.viewModel.CurrentAssistiveText
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
