import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// A credited library: its name and rights holders, with its project page and licence as two buttons on a wide
// window (both always there, one that has nothing to open greyed), behind one "more" button on a narrow one. The card
// is dark in either theme: the theme's Neutral_Intensity900 is light in the dark one, under white text.
Rectangle {
    id: root

    required property ApplicationInfoLibraryItemAdapter viewModel

    objectName: viewModel.Title
    implicitHeight: Math.max(texts.implicitHeight, actions.implicitHeight, more.height - 30) + 24
    radius: 5
    color: Theme.Neutral_IntensityX900

    Column {
        id: texts

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: (Device.IsOrientationLandscape ? actions.x : more.x) - x - 10

        AppLabel {
            objectName: "Title"
            width: parent.width
            text: root.viewModel.Title
            color: Theme.General_IntensityWhite
            font.pixelSize: Device.Body2
        }

        AppLabel {
            objectName: "Description"
            width: parent.width
            // The rights holders are named in full, on a phone over more than one line.
            maximumLineCount: 3
            text: root.viewModel.Description
            color: Theme.Neutral_Intensity600
            font.pixelSize: Device.SmallText
        }
    }

    Row {
        id: actions

        x: root.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        visible: Device.IsOrientationLandscape

        TextButtonPositive {
            objectName: "projectPage"
            height: 36
            isEnabled: root.viewModel.NavigateWebPageCommand.CanExecute
            text: Texts.general("ApplicationInfoView_VisitProjectPage")
            buttonStyle: ButtonStyle.ButtonTextPrimary
            backgroundColor: "transparent"
            command: root.viewModel.NavigateWebPageCommand
        }

        TextButtonPositive {
            objectName: "licence"
            height: 36
            isEnabled: root.viewModel.OpenLicenseCommand.CanExecute
            text: Texts.general("ApplicationInfoView_ReadLicense")
            buttonStyle: ButtonStyle.ButtonTextPrimary
            backgroundColor: "transparent"
            command: root.viewModel.OpenLicenseCommand
        }
    }

    ImageButtonEx {
        id: more

        objectName: "ShowNavigatePopup"
        Accessible.name: Texts.general("More")
        x: root.width - width + 3
        anchors.verticalCenter: parent.verticalCenter
        visible: Device.IsOrientationPortrait
        padding: Spacing.Gap15
        primaryImageSource: Icon.More
        size: Device.Icon20
        svgPadding: Spacing.Gap4
        isBackgroundCircular: true
        backgroundColor: Theme.General_IntensityBlack
        svgFillColor: Theme.Primary_Intensity400
        svgHoverColor: Theme.Primary_Intensity700
        svgTappedColor: Theme.Primary_Intensity600
        tapCommand: root.viewModel.ShowNavigatePopupCommand
        Accessible.description: Texts.general("InfoItem_BrowseTo", root.viewModel.Title)
    }
}
