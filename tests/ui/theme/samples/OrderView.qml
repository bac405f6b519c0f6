import QtQuick
import Tambrel.Samples

Column {
    id: root

    required property OrderViewModel viewModel
    readonly property string customer: customerLabel.text
    readonly property string total: root.viewModel.Total.Text
    readonly property string note: root.viewModel.Note?.Text ?? "none"
    readonly property int tagCount: root.viewModel.Tags.Count
    readonly property bool isUrgent: root.viewModel.Priority === Urgency.High
    readonly property bool canClear: root.viewModel.ClearTags.CanExecute

    function order(quantity: int) {
        root.viewModel.Quantity = quantity;
        root.viewModel.Priority = Urgency.High;
    }

    Text { id: customerLabel; text: root.viewModel.CustomerName }

    Row {
        objectName: "tags"
        visible: root.viewModel.HasTags

        Repeater {
            model: root.viewModel.Tags

            Text {
                required property CaptionViewModel viewModel
                text: viewModel.Text
            }
        }
    }
}
