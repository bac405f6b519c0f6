import QtQuick
import Tambrel.Pages

// The implicit section's row: it has no header and takes no height.
Item {
    required property EmptySectionViewModel viewModel

    objectName: viewModel.Id
    implicitHeight: 0
}
