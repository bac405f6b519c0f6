import QtQuick
import QtQuick.Templates as T
import Tambrel.Controls
import Tambrel.Theme

// The icon button of the whole interface: an icon with an optional caption, on a round or a rectangular background.
//
//     ImageButtonEx {
//         primaryImageSource: Icon.More; size: Device.Icon24; svgPadding: 5; isBackgroundCircular: true
//         svgFillColor: Theme.Neutral_Intensity600
//         tapCommand: root.viewModel.OpenMenu
//     }
//
// Pages hold hundreds of these, so whatever is added here should cost nothing until it is used.
T.AbstractButton {
    id: root

    property ICommand tapCommand
    property var tapCommandParameter: root
    // False shows the disabled colours. A button that only has an `onClicked` sets this to true.
    property bool canExecute: tapCommand?.CanExecute ?? false
    // False disables the button as a command that cannot run does: it keeps its taps from what lies under it. Views set
    // this and never `enabled`, as an item that Qt disables lets a tap through to whatever lies beneath. A button's own
    // `onClicked` checks `isActive`.
    property bool isEnabled: true

    // The icon's size, and the space around it.
    property size size: Qt.size(0, 0)
    property real svgPadding
    property real svgLeftPadding: svgPadding
    property real svgTopPadding: svgPadding
    property real svgRightPadding: svgPadding
    property real svgBottomPadding: svgPadding
    property string primaryImageSource
    property string secondaryImageSource
    property bool isPrimaryState: true

    property string caption
    // What a screen reader says for a button that shows no caption, translated: `Texts.general("ButtonClose")`.
    property string description
    // Qt's button writes its own role over `Accessible.role`; assistive tools hear this one.
    property int accessibleRole: Accessible.Button
    // Wins over `caption`.
    property FormattedText formattedCaption
    // Unset, they are those of an AppLabel.
    property int captionFontSize
    property string captionFontFamily
    property int maxLines: 1
    property int elide: Text.ElideRight
    // A value of LayoutMode.
    property int layout: LayoutMode.CaptionBelow
    // Places an icon with the caption on its right: Qt.AlignLeft, AlignHCenter or AlignRight.
    property alias horizontalAlignment: content.alignment

    property bool isBackgroundCircular
    // Rounds a background that is not circular.
    property real cornerRadius
    // The three colours of rest, hover and press start from the theme's light greys, not transparent: the views were
    // drawn against these, and most set only those they change.
    property color backgroundColor: Theme.Neutral_Intensity100
    property alias svgHoverColor: fade.hoverColor
    property color svgTappedColor: Theme.Neutral_Intensity300
    property color svgDisabledBackgroundColor: "gray"
    // Behind the icon alone, unless the background is circular.
    property color svgBackgroundColor: "transparent"

    // The colours of the icon and the caption. Theme.Default leaves the icon its own.
    property color svgFillColor: "transparent"
    property color svgSecondaryFillColor
    property color svgDisabledFillColor: "transparent"
    property bool isPrimaryFillColor: true

    readonly property bool isActive: enabled && isEnabled && canExecute
    readonly property color fillColor: !isActive ? svgDisabledFillColor
                                                 : isPrimaryFillColor ? svgFillColor : svgSecondaryFillColor
    readonly property alias currentBackgroundColor: fade.color
    // Where menus attach.
    readonly property rect anchorRect: isBackgroundCircular
        ? Qt.rect(content.x + icon.x - svgLeftPadding, content.y + icon.y - svgTopPadding,
                  svgLeftPadding + size.width + svgRightPadding, svgTopPadding + size.height + svgBottomPadding)
        : Qt.rect(0, 0, width, height)

    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    // Without a command it is disabled, so that a tap reaches what lies under it, such as the card of a tag. With one
    // that cannot run it keeps the tap from the card, but it is no Tab stop: the keyboard passes it by.
    enabled: tapCommand !== null || canExecute
    hoverEnabled: false
    focusPolicy: Qt.TabFocus
    // A control writes this whenever its `focusPolicy` changes, before it says so: this binding has the last word.
    // Qt keeps it true while the button has the focus, so it is asked again when the focus leaves.
    activeFocusOnTab: activeFocus || isActive && (focusPolicy & Qt.TabFocus) !== 0
    Accessible.role: accessibleRole
    // A control says it is focusable by its `focusPolicy` alone; Qt 6.4 has no disabled state to tell.
    Accessible.focusable: activeFocusOnTab
    Accessible.name: caption || (formattedCaption?.Text ?? "") || description
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    // Qt reports the second of two quick taps only as a double click.
    onDoubleClicked: root.clicked()
    onClicked: {
        if (!isActive)
            return;
        fade.flash(svgTappedColor);
        tapCommand?.Execute(tapCommandParameter ?? root);
    }

    ImageButtonLayout {
        id: content

        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight
        mode: root.layout
        isCircular: root.isBackgroundCircular
        iconSize: root.size
        paddedIcon: Qt.rect(-root.svgLeftPadding, -root.svgTopPadding,
                            root.svgLeftPadding + root.size.width + root.svgRightPadding,
                            root.svgTopPadding + root.size.height + root.svgBottomPadding)

        Rectangle {
            color: fade.color
            radius: root.isBackgroundCircular ? width / 2 : root.cornerRadius

            FocusRing {
                item: root
                radius: parent.radius
            }
        }

        Rectangle {
            id: icon

            color: root.isBackgroundCircular ? "transparent" : root.svgBackgroundColor

            AppIcon {
                size: root.size
                source: root.isPrimaryState ? root.primaryImageSource : root.secondaryImageSource
                color: root.fillColor
                Accessible.ignored: true
            }
        }

        Loader {
            active: root.layout !== LayoutMode.CaptionNotShown
                    && (root.caption !== "" || root.formattedCaption !== null)
            visible: active

            // Qt 6.4's Loader refuses the bound components that would let the linter see `root`.
            // qmllint disable unqualified
            sourceComponent: AppLabel {
                objectName: "caption"
                text: root.formattedCaption?.Markup(color, Device.SmallText) ?? root.caption
                textFormat: root.formattedCaption ? Text.RichText : Text.PlainText
                color: root.fillColor.valid ? root.fillColor : Theme.Neutral_Intensity900
                font.family: root.captionFontFamily || Fonts.Medium
                font.pixelSize: root.captionFontSize || Device.Body1
                maximumLineCount: root.maxLines > 0 ? root.maxLines : undefined
                elide: root.elide
                horizontalAlignment: root.layout === LayoutMode.CaptionBelow ? Text.AlignHCenter : Text.AlignLeft
            }
            // qmllint enable unqualified
        }
    }

    ButtonBackground {
        id: fade

        restColor: root.isActive ? root.backgroundColor : root.svgDisabledBackgroundColor
        hoverColor: Theme.Neutral_Intensity200
        // A button that is disabled through `isEnabled` does not light up under the pointer either, although its
        // command could run: the hover would promise a tap that does nothing.
        isHovered: hover.hovered && root.isActive
    }

    MouseHover { id: hover }
}
