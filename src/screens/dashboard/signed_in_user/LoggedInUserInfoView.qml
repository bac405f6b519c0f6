import QtQuick
import Tambrel.Controls
import Tambrel.Screens
import Tambrel.Theme

// The signed-in user's card on a panel that is dark in either theme: the provider's emblem and name with the logout
// button beside them, then the user, the environment and the service's address; or only that nobody is signed in.
ShadowContentView {
    id: root

    required property LoggedInUserViewModel viewModel

    implicitHeight: content.implicitHeight + 12 + 16
    radius: 4
    elevation: 2
    color: Theme.Neutral_IntensityX900

    ConditionalContentView {
        id: content

        x: 16
        y: 12
        width: root.width - 16 - 12

        Item {
            id: signedIn

            // The button's padding of 15 reaches past the card's padding as a larger target; the round button itself
            // sets the title row's height and lies at the card's padding, the title centred beside it.
            readonly property real titleRowHeight: Math.max(title.implicitHeight, logout.height - 30)

            ConditionalContentView.condition: root.viewModel.IsSignedIn
            implicitHeight: titleRowHeight + 8 + details.implicitHeight

            Row {
                id: title

                y: (signedIn.titleRowHeight - implicitHeight) / 2
                width: parent.width - logout.width + 30
                spacing: Spacing.Gap9

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: Device.Icon24
                    source: root.viewModel.ServiceIcon
                    color: Theme.General_IntensityWhite
                }

                AppLabel {
                    objectName: "service"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Device.Icon24.width - parent.spacing
                    rightPadding: Spacing.Gap50
                    text: root.viewModel.ServiceTitle
                    color: Theme.General_IntensityWhite
                    font.pixelSize: Device.Body2
                }
            }

            ImageButtonEx {
                id: logout

                objectName: "Logout"
                Accessible.name: Texts.general("Logout")
                anchors.right: parent.right
                anchors.rightMargin: -Spacing.Gap15
                y: (signedIn.titleRowHeight - height) / 2
                padding: Spacing.Gap15
                tapCommand: root.viewModel.LogoutDialog
                primaryImageSource: Icon.Logout
                size: Device.Icon24
                svgPadding: Spacing.Gap8
                isBackgroundCircular: true
                backgroundColor: Theme.General_IntensityBlack
                svgFillColor: Theme.Neutral_Intensity600
                svgDisabledFillColor: Theme.Neutral_Intensity600
                svgHoverColor: Theme.Primary_Intensity700
                svgTappedColor: Theme.Primary_Intensity600
            }

            Column {
                id: details

                y: signedIn.titleRowHeight + 8
                width: parent.width

                AppLabel {
                    objectName: "username"
                    width: parent.width
                    text: root.viewModel.UserName
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: Device.SmallText
                }

                AppLabel {
                    objectName: "environment"
                    width: parent.width
                    visible: root.viewModel.HasEnvironment
                    text: root.viewModel.Environment
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: Device.SmallText
                }

                AppLabel {
                    objectName: "serverUrl"
                    width: parent.width
                    text: root.viewModel.ServiceUrl
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: Device.SmallText
                }
            }
        }

        AppLabel {
            objectName: "notLoggedIn"
            ConditionalContentView.condition: !root.viewModel.IsSignedIn
            text: Texts.general("LoggedInUserInfo_NotLoggedIn")
            // The panel is dark in either theme.
            color: Theme.General_IntensityWhite
        }
    }
}
