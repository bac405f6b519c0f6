pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The search list page of an auto-complete edit: a header with the back button, the search entry and the assistant's
// button; the caption with the number of matches; then the typed text as a row of its own where it may be the value,
// and the matching options, each with the typed text marked. Large screens give the header a band of its own.
Rectangle {
    id: page

    required property AutoCompleteEditPageListViewModel viewModel
    readonly property bool isDesktop: Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop
    // The page lies over the whole window, the frame's title bar included, so it brings its own where the device is
    // large as it is shown; the layout below follows the device, the bar stays as it was.
    property bool showDesktopTitleBar

    objectName: "nativePage:autoCompleteSearchPage"
    color: Theme.General_IntensityWhiteX1
    Component.onCompleted: showDesktopTitleBar = Device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop

    DesktopTitleBar {
        id: titleBar

        visible: page.showDesktopTitleBar
        width: page.width
    }

    Rectangle {
        id: header

        objectName: "header"
        // The side insets count once, as for the caption and the list under it, so the header lines up with them.
        x: Device.SafeInsets.left
        y: titleBar.height + (page.isDesktop ? 0 : Device.SafeInsets.top)
        width: page.width - Device.SafeInsets.left - Device.SafeInsets.right
        height: Math.max(back.height, search.height) + (page.isDesktop ? 12 : 2)
        // A band of white on a large screen; under a dark theme, where white stays white and the typed text turns
        // light, the page's own surface, so that the text can be read.
        color: !page.isDesktop ? "transparent"
               : Theme.General_IntensityWhiteX1.hslLightness < 0.5 ? Theme.General_IntensityWhiteX1
               : Theme.General_IntensityWhite

        BackButton {
            id: back

            x: 1
            y: page.isDesktop ? 12 : 2
            padding: Spacing.Gap15
            isNativeNavigation: true
            buttonType: BackButtonType.Back
            backgroundColor: page.isDesktop ? "transparent" : Theme.Neutral_Intensity100
            svgFillColor: Theme.Neutral_Intensity600
        }
        KorvidEditBorder {
            id: search

            x: back.x + back.width - 9
            y: page.isDesktop ? 10 : 0
            width: assistant.x + 9 - x
            editViewModel: page.viewModel
            trailingView: TrailingViewBaseButton {
                objectName: "secondaryButton"
                visible: page.viewModel.IsTrailingViewVisible
                primaryImageSource: page.viewModel.IsClearButton ? Icon.CloseInv : Icon.ScannerBarcode
                tapCommand: page.viewModel.SearchRightButtonCommand
            }

            KorvidEntry {
                id: entry

                objectName: "autoCompleteEditSearchPageInput"
                focus: true
                leavesOnEscape: false
                text: page.viewModel.Text
                inputMethodHints: page.viewModel.KeyboardType
                onTextEdited: page.viewModel.Text = text
                UserFocus.onIsFocusedChanged: UserFocus.isFocused ? page.viewModel.inputFocused() : page.viewModel.inputUnfocused()
                Component.onCompleted: forceActiveFocus()
            }
        }
        AssistantButton {
            id: assistant

            x: parent.width - width - 1
            y: back.y
            padding: Spacing.Gap15
        }
    }

    AppLabel {
        id: caption

        objectName: "section"
        x: Device.SafeInsets.left
        y: header.y + header.height
        width: header.width
        leftPadding: Spacing.Gap16
        rightPadding: Spacing.Gap16
        topPadding: Spacing.Gap5
        bottomPadding: Spacing.Gap6
        text: page.viewModel.CaptionFormatted
        font.pixelSize: Device.Label
        color: Theme.Neutral_Intensity600
    }

    AppScrollView {
        objectName: "listResultsScroll"
        x: Device.SafeInsets.left
        y: caption.y + caption.height
        width: header.width
        height: page.height - y - Device.SafeInsets.bottom

        Column {
            id: results

            objectName: "listResults"
            width: header.width

            Column {
                objectName: "listResultItem"
                width: parent.width
                visible: page.viewModel.IsUseOptionPresent
                leftPadding: Spacing.Gap16
                rightPadding: Spacing.Gap16

                Item {
                    objectName: "useInputOption"
                    width: parent.width - 32
                    implicitHeight: use.implicitHeight + 20
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: Texts.general("AutoCompleteEdit_Use") + "\"" + page.viewModel.Text + "\""
                    Keys.onSpacePressed: page.viewModel.MenuItemTapAction.Execute(null)
                    Keys.onReturnPressed: page.viewModel.MenuItemTapAction.Execute(null)
                    Keys.onEnterPressed: page.viewModel.MenuItemTapAction.Execute(null)

                    UseInputLabel {
                        id: use

                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        typedText: page.viewModel.Text
                    }
                    TapHandler {
                        onTapped: page.viewModel.MenuItemTapAction.Execute(null)
                    }
                    FocusRing {
                        anchors.margins: -Spacing.Gap2
                        item: parent
                    }
                }
                Rectangle { width: parent.width - 32; height: 1; color: Theme.Neutral_Intensity300 }
            }

            Repeater {
                model: page.viewModel.ItemSource

                ViewHost {
                    width: results.width
                    viewTemplate: Column {
                        id: row

                        required property AutoCompleteEditListResultOptionViewModel viewModel

                        objectName: "listResultItem"
                        leftPadding: Spacing.Gap16
                        rightPadding: Spacing.Gap16
                        topPadding: Spacing.Gap5
                        bottomPadding: Spacing.Gap5

                        Item {
                            objectName: row.viewModel.Id
                            width: row.width - 32
                            implicitHeight: Math.max(text.implicitHeight, select.height) + 20
                            activeFocusOnTab: true
                            Accessible.role: Accessible.ListItem
                            Accessible.name: row.viewModel.Caption
                            Keys.onSpacePressed: page.viewModel.MenuItemTapAction.Execute(row.viewModel)
                            Keys.onReturnPressed: page.viewModel.MenuItemTapAction.Execute(row.viewModel)
                            Keys.onEnterPressed: page.viewModel.MenuItemTapAction.Execute(row.viewModel)

                            HighlightLabel {
                                id: text

                                objectName: "text"
                                width: parent.width - (select.visible ? select.width + 5 : 0)
                                anchors.verticalCenter: parent.verticalCenter
                                // A long caption wraps, but no script's text grows the painted row without end:
                                // past 100 lines it ends in an ellipsis, and its details show it whole.
                                maximumLineCount: 100
                                text: row.viewModel.Caption
                                searchText: row.viewModel.SearchTerm
                                isLiteralSearch: true
                                font.family: Fonts.Regular
                            }
                            TapHandler {
                                onTapped: page.viewModel.MenuItemTapAction.Execute(row.viewModel)
                            }
                            FocusRing {
                                anchors.margins: -Spacing.Gap2
                                item: parent
                            }
                            ImageButtonEx {
                                id: select

                                objectName: "select"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.viewModel.HasSelectButton
                                tapCommand: row.viewModel.ButtonCommand
                                primaryImageSource: Icon.Plus
                                size: Device.Icon24
                                svgPadding: Spacing.Gap4
                                isBackgroundCircular: true
                                backgroundColor: Theme.Primary_Intensity400
                                svgFillColor: Theme.General_IntensityWhite
                                Accessible.name: Texts.general("AutoCompleteListDetail__Select")
                                Tracking.track: true
                                // A finger's tap reaches it a little way past its disk, without it taking more room.
                                containmentMask: QtObject {
                                    function contains(point: point): bool {
                                        return point.x >= -Spacing.Gap15 && point.x <= select.width + Spacing.Gap15
                                               && point.y >= -Spacing.Gap15 && point.y <= select.height + Spacing.Gap15;
                                    }
                                }
                            }
                        }
                        Rectangle { width: row.width - 32; height: 1; color: Theme.Neutral_Intensity300 }
                    }
                }
            }
        }
    }
}
