import QtQuick
import Tambrel.Pages
import Tambrel.Theme

// One tab of a header's tab strip. The strip puts it into one of the four states.
AppLabel {
    id: root

    required property TabButtonViewModel viewModel
    // The colour of an unselected tab outside the brand style.
    property color titleColor

    objectName: viewModel?.Id ?? ""
    text: viewModel?.Caption ?? ""
    color: titleColor
    font.family: Fonts.Bold
    font.pixelSize: Device.TabText
    leftPadding: Spacing.Gap12
    topPadding: Spacing.Gap15
    rightPadding: Spacing.Gap12
    bottomPadding: Spacing.Gap16
    Accessible.role: Accessible.PageTab

    states: [
        State { name: "Selected"; PropertyChanges { root.opacity: 1 } },
        State { name: "Deselected"; PropertyChanges { root.opacity: 0.6 } },
        State { name: "BrandSelected"; PropertyChanges { root.color: Theme.BrandHeader_TabActive } },
        State { name: "BrandDeselected"; PropertyChanges { root.color: Theme.BrandHeader_TabInactive } }
    ]
}
