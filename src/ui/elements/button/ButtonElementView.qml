import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// One text button on the page, as wide as its place, with room below it. "link" makes it text only.
Item {
    id: root

    required property ButtonElementViewModel viewModel

    implicitHeight: button.implicitHeight + 16

    TextButtonPositive {
        id: button

        objectName: "button"
        width: root.width
        text: root.viewModel.Primary.Text
        command: root.viewModel.Primary.Command
        buttonStyle: root.viewModel.Primary.StringStyle === "link" ? ButtonStyle.ButtonTextPrimary
                                                                    : ButtonStyle.ButtonContainedPrimary
        colorStyle: root.viewModel.Primary.ColorStyle
        mode: root.viewModel.Primary.Mode
        primaryColorNormal: root.viewModel.Primary.PrimaryColorNormal
        primaryColorMouseover: root.viewModel.Primary.PrimaryColorMouseover
        primaryColorPress: root.viewModel.Primary.PrimaryColorPress
        primaryColorDisabled: root.viewModel.Primary.PrimaryColorDisabled
        secondaryColor: root.viewModel.Primary.SecondaryColor
    }
}
