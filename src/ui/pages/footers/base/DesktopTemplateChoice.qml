import QtQml
import Tambrel.Pages

// Whether a desktop footer shows its full row (captions beside the icons) or its narrow one (icons only), by the width
// of the footer that holds it: full above 600, narrow at 599 or less and before the footer is laid out. Between the
// two it keeps to the side that it came from: narrowing from the full row into it gives the narrow one, widening from
// the narrow row gives the full one.
QtObject {
    id: root

    property real hostWidth: -1
    property bool isFull: false
    // -1 for at most 599, 1 for above 600, 0 between.
    property int zone: -1

    onHostWidthChanged: {
        const next = hostWidth > 600 ? 1 : hostWidth > 599 ? 0 : -1;
        if (next !== 0)
            isFull = next === 1;
        else if (zone !== 0)
            isFull = zone === -1;
        zone = next;
    }
}
