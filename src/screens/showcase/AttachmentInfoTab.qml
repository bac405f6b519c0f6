import QtQuick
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

        DemoAttachmentCard {
            number: 0
            width: column.innerWidth
            viewModel: root.samples.AttachmentInfoElementViewModel0
        }

        DemoAttachmentCard {
            number: 1
            width: column.innerWidth
            viewModel: root.samples.AttachmentInfoElementViewModel1
        }

        DemoAttachmentCard {
            number: 2
            width: column.innerWidth
            viewModel: root.samples.AttachmentInfoElementViewModel2
        }

        DemoAttachmentCard {
            number: 3
            width: column.innerWidth
            viewModel: root.samples.AttachmentInfoElementViewModel3
        }

        DemoAttachmentCard {
            number: 4
            width: column.innerWidth
            viewModel: root.samples.AttachmentInfoElementViewModel4
        }

        DemoAttachmentCard {
            number: 5
            width: column.innerWidth
            viewModel: root.samples.AttachmentInfoElementViewModel5
        }
    }
}
