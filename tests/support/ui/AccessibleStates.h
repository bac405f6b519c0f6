#pragma once

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace Korvid {

/// Counts the changes of one accessible state of an item (`selected`, `focused`, `checked`...). Each change is what
/// Qt Quick sends a screen reader as a state-change event while one listens; a window without an accessibility bridge
/// only shows the change itself. The item must carry Qt Quick's `Accessible` properties.
inline std::unique_ptr<QSignalSpy> SpyOnAccessibleState(QQuickItem* item, const char* state) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return std::make_unique<QSignalSpy>(child, (QByteArray("2") + state + "Changed(bool)").constData());
    return nullptr;
}

} // namespace Korvid
