import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// A title over contacts, each with its round buttons at the end of its row and a line between two, and the footer at
// the card's end.
Column {
    id: root

    required property ContactListElementViewModel viewModel

    objectName: viewModel.Id

    TitleWithIconView {
        objectName: "titleAndIcon"
        width: root.width
        viewModel: root.viewModel.Title
        visible: root.viewModel.Title.Caption.IsVisible
    }

    Column {
        objectName: "contactList"
        width: root.width
        topPadding: Spacing.Gap16
        // The line ends each contact but the last, 16 below it, and the next contact follows 20 below the line.
        spacing: Spacing.Gap16

        Repeater {
            model: root.viewModel.Contacts

            ViewHost {
                id: host

                required property int index

                width: parent?.width ?? 0
                viewTemplate: Column {
                    id: entry

                    required property UiContactEntryWithActionsViewModel viewModel

                    spacing: Spacing.Gap20

                    // Between two contacts, drawn above each but the first. Without a bound component, which Qt 6.4's
                    // Loader below would refuse, the linter cannot see `host`.
                    // qmllint disable unqualified
                    Rectangle {
                        objectName: "separator"
                        width: entry.width
                        height: 1
                        visible: host.index > 0
                        color: Theme.Neutral_Intensity300
                    }
                    // qmllint enable unqualified

                    UiContactEntryView {
                        width: entry.width
                        viewModel: entry.viewModel
                        actions: entry.viewModel.Actions.Count > 0 ? buttons : null

                        // Qt 6.4's Loader refuses the bound components that would let the linter see `entry`.
                        // qmllint disable unqualified
                        Component {
                            id: buttons

                            Row {
                                leftPadding: Spacing.Gap8
                                spacing: Spacing.Gap8

                                Repeater {
                                    model: entry.viewModel.Actions

                                    ViewHost {
                                        viewTemplate: GrayRoundButton {
                                            required property ImageButtonExViewModel viewModel

                                            objectName: viewModel.AutomationId
                                            // Half the way to the next button, and none into the next contact.
                                            tapMarginX: Spacing.Gap4
                                            tapMarginY: 0
                                            primaryImageSource: viewModel.Source
                                            description: viewModel.Caption
                                            tapCommand: viewModel.CommandAsync
                                        }
                                    }
                                }
                            }
                        }
                        // qmllint enable unqualified
                    }

                }
            }
        }
    }

    ViewHost {
        objectName: "footer"
        width: root.width
        visible: root.viewModel.FooterViewModel !== null
        viewModel: root.viewModel.FooterViewModel
    }
}
