import QtQuick
import Tambrel.Controls
import Tambrel.Elements
import Tambrel.Theme

// An overview: its notification label, titles and description beside the more button, tags, rows, remarks, the
// contact and the footer, with the indicator line along the card's left edge. Inside a menu it shows only the texts,
// the remarks and the contact in full.
Item {
    id: root

    required property OverviewViewModelBase viewModel

    objectName: viewModel.Id
    implicitHeight: content.implicitHeight
    Accessible.name: viewModel.Title1

    // Along the card's edge, through its padding.
    Rectangle {
        objectName: "indicatorLine"
        x: -16
        y: -16
        width: 4
        height: root.height + 32
        visible: root.viewModel.HasIndicatorLine
        color: Theme.Shade(root.viewModel.IndicatorLineColor, ColorIntensity.Intensity400)
    }

    GrayRoundButton {
        id: more

        objectName: "overviewElementMenuButton"
        x: root.width - width + 15
        y: -15
        // Its padding is the reach of the tap already.
        padding: Spacing.Gap15
        tapMarginX: 0
        tapMarginY: 0
        visible: root.viewModel.IsMenuButtonVisible
        primaryImageSource: Icon.More
        description: root.viewModel.Title1 ? Texts.general("Accessible_MoreOf", root.viewModel.Title1)
                                           : Texts.general("More")
        tapCommand: root.viewModel.OpenMenuCommand
    }

    Column {
        id: content

        readonly property real headWidth: root.width - (more.visible ? more.width - 15 : 0)

        width: root.width

        AppLabel {
            objectName: "notificationLabel.caption"
            width: content.headWidth
            text: root.viewModel.NotificationText
            visible: text !== ""
            color: Theme.Shade(root.viewModel.NotificationColorStyle, ColorIntensity.Intensity400)
            font.family: Fonts.Bold
            font.pixelSize: Device.TabText
        }

        OverviewTitleLabel {
            objectName: "title1"
            width: content.headWidth
            text: root.viewModel.Title1
        }

        OverviewTitleLabel {
            objectName: "title2"
            width: content.headWidth
            text: root.viewModel.Title2
        }

        OverviewTitleLabel {
            objectName: "subTitle"
            width: content.headWidth
            text: root.viewModel.SubTitle
            color: Theme.Neutral_Intensity600
        }

        OverviewTitleLabel {
            objectName: "description"
            width: content.width
            topPadding: Spacing.Gap16
            text: root.viewModel.Description
            font.pixelSize: Device.SmallText
        }

        Item {
            width: content.width
            height: 16
            visible: tags.visible
        }

        TagsArea {
            id: tags

            width: content.width
            tags: root.viewModel.Tags
            visible: root.viewModel.IsTagListVisible
        }

        Item {
            width: content.width
            height: 10
            visible: properties.visible
        }

        ViewHost {
            id: properties

            objectName: "properties"
            width: content.width
            visible: root.viewModel.IsCard && root.viewModel.Properties !== null
            viewModel: root.viewModel.IsCard ? root.viewModel.Properties : null
        }

        Column {
            objectName: "remarks"
            width: content.width
            topPadding: Spacing.Gap12
            spacing: Spacing.Gap12
            visible: root.viewModel.Remarks.Count > 0

            Repeater {
                model: root.viewModel.Remarks

                ViewHost {
                    width: parent?.width ?? 0
                    viewTemplate: Row {
                        id: remark

                        required property OverviewRemarkViewModel viewModel

                        objectName: viewModel.Id
                        spacing: Spacing.Gap4

                        AppIcon {
                            objectName: "icon"
                            size: Device.Icon16
                            source: remark.viewModel.Icon
                            color: Theme.Neutral_Intensity900
                        }

                        AppLabel {
                            objectName: "text"
                            width: remark.width - Device.Icon16.width - 4
                            text: remark.viewModel.Caption
                            color: Theme.Neutral_Intensity900
                            font.family: Fonts.Medium
                            font.pixelSize: Device.Caption
                        }
                    }
                }
            }
        }

        Item {
            id: contactArea

            // The card's compact row reaches 18 below it, over the card's padding to its edge, unless a footer
            // follows.
            readonly property real overhang: root.viewModel.IsCard && !footer.visible ? 18 : 0

            objectName: "contact"
            width: content.width
            height: visible ? 16 + contact.height - overhang : 0
            visible: root.viewModel.ContactViewModel !== null

            // Below the contact's buttons, so that they take their own taps; it keeps the card from running its
            // action as well.
            MouseArea {
                anchors.fill: contact
                onClicked: root.viewModel.tapContact()
            }

            Loader {
                id: contact

                x: root.viewModel.IsCard ? -16 : 0
                y: 16
                width: root.viewModel.IsCard ? contactArea.width + 32 : contactArea.width
                // Without a contact there is nothing for the views to show.
                active: contactArea.visible
                sourceComponent: root.viewModel.IsCard ? compactContact : fullContact
            }
        }

        ViewHost {
            id: footer

            objectName: "footer"
            width: content.width
            visible: root.viewModel.IsCard && root.viewModel.FooterViewModel !== null
            viewModel: root.viewModel.IsCard ? root.viewModel.FooterViewModel : null
        }
    }

    // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
    // qmllint disable unqualified
    Component {
        id: compactContact

        CompactContactView { viewModel: root.viewModel.ContactViewModel }
    }

    Component {
        id: fullContact

        Column {
            Rectangle { x: -16; width: parent.width + 32; height: 1; color: Theme.Neutral_Intensity300 }
            // Its buttons reach the edge, through the padding on the right.
            ContactView { width: parent.width + 16; viewModel: root.viewModel.ContactViewModel }
            Rectangle { x: -16; width: parent.width + 32; height: 1; color: Theme.Neutral_Intensity300 }
        }
    }
    // qmllint enable unqualified
}
