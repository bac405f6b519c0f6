pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Shell
import Tambrel.Theme

// One content at a time; a new one fades in over the old.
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
}
