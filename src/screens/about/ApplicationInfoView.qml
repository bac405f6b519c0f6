pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// The information page, black in either theme: the product's logo, copyright and versions, the groups of the details
// providers (such as the signed-in user's card), and the links to the privacy policy and the library credits. Only
// the bottom safe-area inset pads it.
Rectangle {
    id: root

    required property ApplicationInfoViewModel viewModel

    objectName: "AppInfo"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Black
        titleText: Texts.general("ApplicationInfoView_Caption")
    }

    AppScrollView {
        objectName: "infoScroll"
        y: header.height
        width: root.width
        height: root.height - y
        bottomPadding: Device.SafeInsets.bottom

        Column {
            width: root.width
            spacing: Spacing.Gap20

            // Centred between its paddings of 16 and 8; a text that is wider than a phone breaks into lines.
            Column {
                objectName: "identity"
                x: 16
                width: parent.width - 24

                AppImage {
                    objectName: "productLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 80
                    source: Icon.LoginLogo
                    color: Theme.General_IntensityWhite
                    fillMode: Image.PreserveAspectFit
                }

                AppLabel {
                    objectName: "copyright"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 3
                    text: root.viewModel.CopyrightInfo
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: Device.Label
                }

                AppLabel {
                    objectName: "version"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 3
                    text: root.viewModel.VersionInfo
                    color: Theme.Neutral_Intensity600
                    font.pixelSize: Device.Label
                }

                Column {
                    id: versions

                    anchors.horizontalCenter: parent.horizontalCenter

                    Repeater {
                        model: root.viewModel.CombinedVersionInfo

                        Row {
                            required property var modelData

                            objectName: "versionInfo." + modelData.Id
                            x: (versions.width - width) / 2
                            spacing: Spacing.Gap5

                            AppLabel {
                                objectName: "name"
                                text: parent.modelData.Name
                                color: Theme.Neutral_Intensity600
                                font.pixelSize: Device.Label
                            }

                            AppLabel {
                                objectName: "value"
                                text: parent.modelData.Version
                                color: Theme.Neutral_Intensity600
                                font.pixelSize: Device.Label
                            }
                        }
                    }
                }
            }

            Repeater {
                model: root.viewModel.InfoItemGroups

                ViewHost {
                    x: 16
                    width: root.width - 32
                    viewTemplate: Column {
                        id: group

                        required property ApplicationInfoItemGroupAdapter viewModel

                        objectName: viewModel.Description
                        spacing: Spacing.Gap10

                        AppLabel {
                            objectName: "groupHeading"
                            visible: group.viewModel.HasDescription
                            width: parent.width
                            text: group.viewModel.Description
                            color: Theme.General_IntensityWhite
                            font.pixelSize: Device.Headline4
                        }

                        Repeater {
                            model: group.viewModel.InfoItems

                            ViewHost {
                                width: group.width
                                variant: "informationPage"
                            }
                        }
                    }
                }
            }

            Column {
                x: 16
                width: root.width - 32
                topPadding: Spacing.Gap16

                InformationLink {
                    objectName: "openPrivacyPolicy"
                    width: parent.width
                    caption: Texts.general("ApplicationInfoView_ReadPrivacyPolicy")
                    tapCommand: root.viewModel.OpenPrivacyPolicyCommand
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.Neutral_Intensity600
                }

                InformationLink {
                    objectName: "open3rdPartyLibraries"
                    width: parent.width
                    caption: Texts.general("ApplicationInfoView_3rdPartyLibraries")
                    tapCommand: root.viewModel.OpenThirdPartyLibrariesCommand
                }
            }
        }
    }

    // Such as that no application opens a link of the page.
    SnackbarView {
        objectName: "appInfoSnackbar"
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        y: root.height - height - Device.SafeInsets.bottom
        viewModel: root.viewModel.Snackbar.Current
    }
}
