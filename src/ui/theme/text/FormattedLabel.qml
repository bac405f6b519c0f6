import QtQuick
import Tambrel.Theme

// A wrapping label for a FormattedText, whose underlined parts can be tapped.
FullTextLabel {
    id: root

    property FormattedText content

    text: content?.Markup(color, Device.SmallText) ?? ""
    textFormat: Text.RichText
    Accessible.name: content?.Text ?? ""
    onLinkActivated: link => root.content.Activate(link)

    HoverHandler { cursorShape: root.hoveredLink ? Qt.PointingHandCursor : undefined }
}
