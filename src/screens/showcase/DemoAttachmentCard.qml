pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Screens
import Tambrel.Theme

// One attachment sample of the showcase on its card, named "attachmentInfo" and its number.
ViewHost {
    id: host

    required property int number

    viewTemplate: CardContainerView {
        id: card

        required property AttachmentInfoElementViewModel viewModel

        objectName: "attachmentInfo" + host.number

        ViewHost {
            width: card.width - 2 * card.padding
            viewModel: card.viewModel
        }
    }
}
