pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Screens
import Tambrel.Theme

// The credited libraries, a card each, on a page that is black in either theme and closed by its header's button.
Rectangle {
    id: root

    required property ThirdPartyLibrariesViewModel viewModel

    objectName: "ThirdPartyLibraries"
    color: Theme.General_IntensityBlack
    StatusBar.textColor: StatusBarTextColor.White

    BaseHeader {
        id: header

        width: root.width
        headerStyle: HeaderColorStyle.Black
        backButtonType: BackButtonType.Close
        isNativeNavigation: false
        titleText: Texts.general("ApplicationInfoView_3rdPartyLibraries")
    }

    AppScrollView {
        objectName: "librariesScroll"
        y: header.height
        width: root.width
        height: root.height - y
        bottomPadding: Device.SafeInsets.bottom

        Column {
            spacing: Spacing.Gap20

            Repeater {
                model: root.viewModel.InfoItemGroups

                // The description is the page's title already; its empty row still takes the spacing above the
                // items.
                ViewHost {
                    x: 16
                    width: root.width - 32
                    viewTemplate: Column {
                        id: group

                        required property ApplicationInfoItemGroupAdapter viewModel

                        topPadding: Spacing.Gap10
                        bottomPadding: Spacing.Gap16
                        spacing: Spacing.Gap10

                        Repeater {
                            model: group.viewModel.InfoItems

                            ViewHost {
                                width: group.width
                            }
                        }
                    }
                }
            }
        }
    }

    // Such as that no application opens a project page.
    SnackbarView {
        objectName: "creditsSnackbar"
        x: Device.SafeInsets.left
        width: root.width - Device.SafeInsets.left - Device.SafeInsets.right
        y: root.height - height - Device.SafeInsets.bottom
        viewModel: root.viewModel.Snackbar.Current
    }
}
