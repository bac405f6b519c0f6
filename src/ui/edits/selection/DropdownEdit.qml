import QtQuick
import Tambrel.Edits
import Tambrel.Theme

// A dropdown in the edit's frame: the selected option's caption, or the watermark, and a chevron. A tap, Space or
// Enter opens the option list under the frame, scrolled to the choice; the arrows move through it, Enter chooses,
// and Escape, a second tap, a press beside it or Tab away closes it. Also each level of a multi-level edit.
KorvidEditBorder {
    id: root

    required property SelectionDropdownViewModel viewModel

    objectName: viewModel.AutomationId
    editViewModel: viewModel
    trailingView: Item {
        implicitWidth: Device.Icon16.width + 28
        implicitHeight: Device.Icon24.height + 32

        AppIcon {
            anchors.centerIn: parent
            source: Icon.ChevronDown
            size: Device.Icon16
            color: Theme.Neutral_Intensity600
            Accessible.ignored: true
        }
    }

    Item {
        id: input

        // Tells a screen reader that the option list is open.
        readonly property bool accessibleExpanded: controller.isOpen
        // Tells a screen reader that the edit is only read, and opens no list.
        readonly property bool readOnly: root.viewModel.ReadOnly

        objectName: "dropdownInput"
        implicitHeight: Math.max(caption.implicitHeight, waterMark.implicitHeight)
        activeFocusOnTab: !root.viewModel.ReadOnly
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.viewModel.Caption || root.viewModel.CaptionEmphasized || root.viewModel.Id
        Accessible.description: root.viewModel.SelectedCaption
        Keys.onSpacePressed: controller.toggle()
        Keys.onReturnPressed: controller.isOpen ? controller.chooseHighlighted() : controller.open()
        Keys.onEnterPressed: controller.isOpen ? controller.chooseHighlighted() : controller.open()
        Keys.onEscapePressed: event => {
            event.accepted = controller.isOpen;
            controller.close();
        }
        Keys.onUpPressed: controller.moveHighlight(-1)
        // Tab away closes the list, which would otherwise lie over the field that takes the keys next.
        UserFocus.onIsFocusedChanged: {
            if (!UserFocus.isFocused)
                controller.close();
        }
        Keys.onDownPressed: controller.isOpen ? controller.moveHighlight(1) : controller.open()

        InvisibleLabelForTest {
            objectName: "selectedOptionId"
            text: root.viewModel.SelectedOptionId
        }

        AppLabel {
            id: caption

            objectName: "selectedOptionCaption"
            width: input.width
            visible: root.viewModel.HasSelection
            text: root.viewModel.SelectedCaption
            font.family: Fonts.Regular
        }

        AppLabel {
            id: waterMark

            objectName: "waterMarkText"
            width: input.width
            visible: !root.viewModel.HasSelection
            text: root.viewModel.WaterMarkText
            color: Theme.Neutral_Intensity700
            font.family: Fonts.Regular
        }

        FocusRing {
            anchors.margins: -Spacing.Gap6
            radius: 4
            // The open list shows where the keyboard is.
            item: controller.isOpen ? null : input
        }
    }

    DropdownEditController {
        id: controller

        viewModel: root.viewModel
        edit: root
    }

    Connections {
        target: root.viewModel

        function onFocusRequested() {
            input.forceActiveFocus(Qt.MouseFocusReason);
            controller.toggle();
        }
    }
}
