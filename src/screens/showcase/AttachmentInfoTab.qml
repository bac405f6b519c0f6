pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Screens
import Tambrel.Theme

// Six attachment cards, one per state of a transfer, whose transfers play by themselves.
AppScrollView {
    id: root

    required property NativeDemoViewModel samples

    SafeInsetColumn {
        id: column

        width: root.width
        topPadding: Spacing.Gap12
        spacing: Spacing.Gap12

        Repeater {
            model: root.samples.AttachmentInfoElements

            ViewHost {
                id: host

                required property int index

                width: column.innerWidth
                viewTemplate: CardContainerView {
                    id: card

                    required property AttachmentInfoElementViewModel viewModel

                    objectName: "attachmentInfo" + host.index

                    ViewHost {
                        width: card.width - 2 * card.padding
                        viewModel: card.viewModel
                    }
                }
            }
        }
    }
}
