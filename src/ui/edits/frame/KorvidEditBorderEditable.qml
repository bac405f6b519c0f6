import QtQuick
import Tambrel.Edits

// The look of an editable edit: its frame, coloured and placed by the edit's focus, hover and validation.
EditFrameLayout {
    id: root

    // The border's content, trailing view and background come in through the layout's properties.
    required property EditViewModelBase viewModel

    editViewModel: viewModel
    isTrailingViewVisible: viewModel.IsTrailingViewVisible
    hasText: viewModel.HasText
    caption: viewModel.Caption
    captionEmphasized: viewModel.CaptionEmphasized
    hasFocus: viewModel.IsFocused
    currentVisualState: viewModel.CurrentVisualState
    // A composite edit shows one line under all of its children.
    showAssistiveTextAndCharCounter: !viewModel.IsEditAChildEdit
    currentAssistiveText: viewModel.CurrentAssistiveText
    currentCharCounterText: viewModel.CurrentCharCounterText

    onFrameTapped: root.viewModel.FocusRequestedCommand.Execute()
}
