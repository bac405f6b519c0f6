pragma ComponentBehavior: Bound

import QtQuick
import Tambrel.Controls
import Tambrel.Pages
import Tambrel.Theme

// The tabs of a header's page, in the header's colours. A tap selects the page's tab, and a tab that the page
// selects is selected here.
TabControl {
    id: root

    required property TabbedHeaderViewModel viewModel

    objectName: "tabSelector"
    visible: viewModel.AreTabsVisible
    model: viewModel.ItemSource
    selectedIndex: viewModel.SelectedTabIndex
    isTabBrandHeader: viewModel.IsDefaultStyle
    selectionColor: Theme.Color(viewModel.IndicatorColor)
    linePadding: Spacing.Gap12
    onSelectedIndexChanged: if (viewModel.SelectedTabIndex !== selectedIndex) viewModel.SelectedTabIndex = selectedIndex
    // qml-delegates: the strip styles its direct children, so each tab reads a view-model that may be null.
    delegate: HeaderTab { titleColor: Theme.Color(root.viewModel.TitleApplicationStyle) }
}
