import QtQuick
import Tambrel.Elements
import Tambrel.Theme

// The caption/value rows under an element's title, in the layout that the list's type names. A list that keeps its
// layout keeps its view and only rebinds the rows.
Item {
    id: root

    required property PropertiesViewModel viewModel

    objectName: "properties"
    implicitHeight: layout.implicitHeight

    ViewHost {
        id: layout

        width: root.width
        viewModel: root.viewModel
        variant: root.viewModel?.TemplateKey ?? ""
    }
}
