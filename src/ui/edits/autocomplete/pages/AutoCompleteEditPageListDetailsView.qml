import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The details of one option over the search list page: its caption, description and search tags, with Back and
// Select at the bottom. Like the search list page, it lies over the whole window and brings the desktop title bar
// that it covers where the device is large as it is shown.
Rectangle {
    id: page

    required property AutoCompleteEditPageListDetailsViewModel viewModel
    property bool showDesktopTitleBar

    objectName: "nativePage:autoCompleteOptionDetails"
    color: Theme.General_IntensityWhiteX1
    Component.onCompleted: showDesktopTitleBar = Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop

    DesktopTitleBar {
        id: titleBar

        visible: page.showDesktopTitleBar
        width: page.width
    }

    BaseHeader {
        id: header

        objectName: "optionDetailsHeader"
        y: titleBar.height
        width: page.width
        titleText: page.viewModel.Title
        isNativeNavigation: true
        backButtonType: BackButtonType.Back
    }

    // The caption under the header, then two sections, each opened 5 below what is above it and closed by a divider
    // 8 under its last line.
    Column {
        x: Device.SafeInsets.left + 30
        y: header.y + header.height
        width: page.width - Device.SafeInsets.left - Device.SafeInsets.right - 60

        FullTextLabel {
            objectName: "value"
            width: parent.width
            bottomPadding: Spacing.Gap10
            text: page.viewModel.Caption
            font.pixelSize: Device.Headline4
            color: Theme.Neutral_Intensity900
        }
        Column {
            width: parent.width
            topPadding: Spacing.Gap5
            spacing: Spacing.Gap5

            AppLabel {
                objectName: "descriptionCaption"
                visible: page.viewModel.HasDescription
                text: Texts.general("AutoCompleteListDetail__Description")
                font.pixelSize: Device.Label
                color: Theme.Neutral_Intensity600
            }
            FullTextLabel {
                objectName: "description"
                width: parent.width
                text: page.viewModel.Description
                color: Theme.Neutral_Intensity900
            }
        }
        Item {
            objectName: "descriptionDivider"
            width: parent.width
            height: Spacing.Gap8 + 1

            Rectangle {
                y: Spacing.Gap8
                width: parent.width
                height: 1
                color: Theme.Neutral_Intensity300
            }
        }
        Column {
            width: parent.width
            topPadding: Spacing.Gap5
            spacing: Spacing.Gap5

            AppLabel {
                objectName: "additionalValuesCaption"
                visible: page.viewModel.HasAdditionalValues
                text: Texts.general("AutoCompleteListDetail__Search_Tags")
                font.pixelSize: Device.Label
                color: Theme.Neutral_Intensity600
            }
            FullTextLabel {
                objectName: "additionalValues"
                width: parent.width
                visible: page.viewModel.HasAdditionalValues
                text: page.viewModel.AdditionalValues
                color: Theme.Neutral_Intensity900
            }
        }
        Item {
            objectName: "additionalValuesDivider"
            width: parent.width
            height: Spacing.Gap8 + 1

            Rectangle {
                y: Spacing.Gap8
                width: parent.width
                height: 1
                color: Theme.Neutral_Intensity300
            }
        }
    }

    Row {
        x: Device.SafeInsets.left + 16
        y: page.height - height - 8 - Device.SafeInsets.bottom
        width: page.width - Device.SafeInsets.left - Device.SafeInsets.right - 32
        spacing: Spacing.Gap10

        TextButtonPositive {
            objectName: "secondaryAction"
            width: (parent.width - parent.spacing) / 2
            text: Texts.general("Back")
            buttonStyle: ButtonStyle.ButtonContainedNeutral
            command: page.viewModel.BackButtonCommand
            Tracking.track: true
        }
        TextButtonPositive {
            objectName: "primaryAction"
            width: (parent.width - parent.spacing) / 2
            text: Texts.general("AutoCompleteListDetail__Select")
            buttonStyle: ButtonStyle.ButtonContainedPrimary
            command: page.viewModel.SelectButtonCommand
            Tracking.track: true
        }
    }
}
