import QtQuick
import Tambrel.Theme

// Scrolls an item to the middle of the nearest AppScrollView around it, if there is one:
// `BringIntoViewAnimation { id: reveal; item: card }`, then `reveal.start()`.
ScriptAction {
    id: root

    required property Item item

    script: {
        let ancestor = root.item;
        while (ancestor && !(ancestor instanceof AppScrollView))
            ancestor = ancestor.parent;
        (ancestor as AppScrollView)?.scrollToItem(root.item, ScrollToPosition.Center, true);
    }
}
