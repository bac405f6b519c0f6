pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// One content at a time; a new one fades in over the old. While it fades in, a click is held for it: it reaches the
// new content once it has arrived, not the old one, nor a spot of the new one that it has not filled yet.
Item {
    id: root

    required property SmoothAnimationContentView viewModel

    Repeater {
        model: root.viewModel.Contents

        ViewHost {
            width: root.width
            height: root.height
            viewTemplate: Item {
                id: content

                required property AnimatedElement viewModel

                opacity: content.viewModel.Opacity

                ViewHost { anchors.fill: parent; viewModel: content.viewModel }
            }
        }
    }

    InputBlockerArea {
        z: 1
        anchors.fill: parent
        visible: (root.viewModel.Content?.Opacity ?? 1) < 1
        scope: root
        Accessible.ignored: true
    }
}
