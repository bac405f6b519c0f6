import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The one-line search text in its border, with the busy circle or the button on its right: scan while it is empty,
// clear while it holds text.
ExtendedEntry {
    id: root

    required property SearchPageViewModel viewModel

    objectName: "searchInput"
    Accessible.name: Texts.general("Accessible_Search")
    padding: Spacing.Gap13
    rightPadding: trailing.width + Spacing.Gap4
    text: viewModel.SearchText
    onTextEdited: viewModel.SearchText = text
    onAccepted: viewModel.StartSearchCommand.Execute(root)
    UserFocus.onIsFocusedChanged: viewModel.notifyInputFocusChanged(UserFocus.isFocused)
    Component.onCompleted: if (viewModel.AutoFocusSearchEntry) root.forceActiveFocus()

    Item {
        id: trailing

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 45
        height: 45

        ProgressCircle {
            objectName: "ProgressCircle"
            anchors.centerIn: parent
            width: Device.Icon24.width
            height: Device.Icon24.height
            progress: NaN
            strokeWidth: 2
            visible: root.viewModel.IsActivityIndicatorVisible
        }

        ImageButtonEx {
            objectName: "secondaryButton"
            Accessible.name: Texts.general(root.viewModel.IsClearButton ? "Accessible_ClearSearch" : "Accessible_ScanBarcode")
            anchors.centerIn: parent
            size: Device.Icon24
            isBackgroundCircular: true
            backgroundColor: "transparent"
            svgHoverColor: "transparent"
            svgFillColor: Theme.Neutral_Intensity900
            visible: !root.viewModel.IsActivityIndicatorVisible && root.viewModel.HasSearchRightButton
            primaryImageSource: root.viewModel.IsClearButton ? Icon.Close : Icon.ScannerBarcode
            tapCommand: root.viewModel.SearchRightButton
        }
    }
}
