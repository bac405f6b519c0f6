pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tambrel.Theme

// A long list of view-models, each in its registered view. Only the rows in sight exist, and none stays selected.
ListView {
    id: root

    property string variant
    // Runs with the view-model that was tapped.
    property ICommand itemClickCommand

    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    Accessible.role: Accessible.List
    T.ScrollBar.vertical: AppScrollBar {}

    FlickFinisher { view: root }

    delegate: ViewHost {
        id: host

        width: root.width
        variant: root.variant

        ItemTapHandler { command: root.itemClickCommand; item: host.viewModel }
    }
}
