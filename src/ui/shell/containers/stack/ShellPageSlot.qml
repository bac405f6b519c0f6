import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// A page of a container's stack, with what keeps its clicks while it still moves or fades in: a click where the page
// comes to rest reaches it once it has arrived, not what passed by under it nor the page that it replaces, and not a
// spot of its own that it has not filled yet.
Item {
    id: root

    required property ShellPage viewModel

    width: parent?.width ?? 0
    height: parent?.height ?? 0

    ShellPageView {
        id: page

        viewModel: root.viewModel
    }

    InputBlockerArea {
        x: root.viewModel.Bounds.x
        y: root.viewModel.Bounds.y
        width: root.viewModel.Bounds.width
        height: root.viewModel.Bounds.height
        visible: !root.viewModel.IsCovered && (root.viewModel.TranslationX !== 0 || root.viewModel.TranslationY !== 0
                                               || root.viewModel.Scale !== 1 || root.viewModel.Rotation !== 0
                                               || root.viewModel.Opacity !== 1)
        scope: page
    }
}
