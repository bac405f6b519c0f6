pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Edits
import Tambrel.Theme

// The suggestions under an auto-complete edit: its validation feedback, the typed text as a value of its own, the
// best matches with the typed text emphasised, and the button to the search list. The entry keeps the focus.
Rectangle {
    id: menu

    required property AutoCompleteEditMenuContentViewModel viewModel
    readonly property AutoCompleteEditMenuViewModel edit: viewModel.Edit

    objectName: "dropdownMenuItems"
    implicitHeight: column.implicitHeight
    color: "transparent"
    Accessible.role: Accessible.List

    Column {
        id: column

        width: menu.width
        topPadding: Spacing.Gap4

        Item {
            objectName: "assistiveRow"
            width: parent.width
            visible: menu.edit.AssistiveTextInMenu !== ""
            implicitHeight: Math.max(assistive.implicitHeight, counter.implicitHeight) + 8

            FullTextLabel {
                id: assistive

                objectName: "assistiveTextAsOption"
                x: 14
                width: parent.width - 28 - counter.width - 5
                anchors.verticalCenter: parent.verticalCenter
                text: menu.edit.AssistiveTextInMenu
                color: Theme.Color(menu.edit.AssistiveTextInMenuApplicationStyle)
                maximumLineCount: 2
                font.family: Fonts.Medium
                font.pixelSize: Device.Label
            }
            AppLabel {
                id: counter

                objectName: "charCounterInMenu"
                anchors.right: parent.right
                anchors.rightMargin: Spacing.Gap14
                anchors.verticalCenter: parent.verticalCenter
                text: menu.edit.CurrentCharCounterText
                font.pixelSize: Device.Label
                color: Theme.Neutral_Intensity600
            }
        }

        // The typed text as a value of its own: "Use", then the text in quotation marks.
        DropdownMenuOptionBase {
            id: useRow

            objectName: "useInputOption"
            width: parent.width
            visible: menu.edit.IsUseOptionPresent
            text: ""
            Accessible.role: Accessible.ListItem
            Accessible.name: Texts.general("AutoCompleteEdit_Use") + "\"" + menu.edit.Text + "\""

            UseInputLabel {
                x: useRow.leftPadding
                width: useRow.width - useRow.leftPadding - useRow.rightPadding
                anchors.verticalCenter: parent.verticalCenter
                typedText: menu.edit.Text
            }
            TapHandler {
                onTapped: menu.edit.chooseTypedText()
            }
        }

        // A fixed set of rows that take the suggestions of the moment: typing changes their texts, and creates none.
        Column {
            objectName: "dropdownMenuItemsStack"
            width: parent.width

            Repeater {
                model: 4

                Item {
                    id: entry

                    required property int index
                    readonly property AutoCompleteEditOption rowOption:
                        (menu?.edit?.MenuRows[index] ?? null) as AutoCompleteEditOption

                    width: menu.width
                    visible: rowOption !== null
                    implicitHeight: visible ? row.implicitHeight : 0

                    DropdownMenuOption {
                        id: row

                        width: parent.width
                        option: entry.rowOption
                        text: ""
                        isHighlighted: entry.index === (menu?.edit?.HighlightedIndex ?? -1)
                        restColor: isHighlighted ? Theme.Neutral_Intensity200
                                   : isSelected ? Theme.Primary_Intensity10 : "transparent"
                        Accessible.name: entry.rowOption?.Caption ?? ""

                        HighlightLabel {
                            objectName: "text"
                            x: row.leftPadding
                            width: row.width - row.leftPadding - row.rightPadding
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.rowOption?.Caption ?? ""
                            searchText: entry.rowOption?.SearchTerm ?? ""
                            isLiteralSearch: true
                            font.family: Fonts.Regular
                        }
                        TapHandler {
                            onTapped: menu?.edit?.chooseOption(entry.rowOption)
                        }
                    }
                }
            }
        }

        ImageButtonEx {
            objectName: "showAll"
            width: parent.width
            height: Device.Icon24.height + 28
            tapCommand: menu.edit.MenuFooterButtonCommand
            primaryImageSource: Icon.ChevronRight
            size: Device.Icon24
            svgFillColor: Theme.Primary_Intensity400
            svgDisabledFillColor: Theme.Neutral_Intensity300
            backgroundColor: "transparent"
            svgDisabledBackgroundColor: "transparent"
            caption: menu.edit.MenuFooterButtonCaption
            captionFontFamily: Fonts.Bold
            captionFontSize: Device.ButtonText
            layout: LayoutMode.CaptionLeft
            leftPadding: Spacing.Gap14
            svgLeftPadding: Spacing.Gap8
            svgTopPadding: Spacing.Gap14
            svgRightPadding: Spacing.Gap12
            svgBottomPadding: Spacing.Gap14
            Tracking.track: true
        }
    }
}
