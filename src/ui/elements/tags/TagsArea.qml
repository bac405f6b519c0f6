import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// Tags in one row that is cut at the right edge, where they fade out into the frame around them:
// `TagsArea { width: parent.width; tags: root.viewModel.Tags }`. Hidden without tags.
TagsAreaContainer {
    id: root

    // Of TagViewModel.
    property ObjectListModel tags
    // The fade that the nearest frame defines, or else one into the page.
    property Component overlayTemplate: defaultOverlay

    objectName: "tags"
    visible: repeater.count > 0
    spacing: Spacing.Gap8
    overlayOffset: 16
    overlay: overlayHolder

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            const template = item["tagsAreaOverlay"];
            if (template) {
                overlayTemplate = template;
                return;
            }
        }
    }

    Repeater {
        id: repeater

        model: root.tags
        ViewHost { viewTemplate: Tag {} }
    }

    Loader {
        id: overlayHolder

        objectName: "tagsOverlay"
        sourceComponent: root.overlayTemplate
    }

    Component {
        id: defaultOverlay

        Rectangle {
            width: 32
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00ffffff" }
                GradientStop { position: 0.6; color: Theme.PageTransitionGradientColor }
            }
        }
    }
}
