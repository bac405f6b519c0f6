#pragma once

#include "support/core/Await.h"
#include "ui/edits/frame/EditFrame.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace Korvid {

/// Waits until every painted caption in the window of `item` has come to rest where it belongs, so that a screenshot
/// shows neither place half-way.
inline void WaitForCaptionsAtRest(const QQuickItem* item) {
    const std::function<bool(const QQuickItem*)> atRest = [&](const QQuickItem* child) {
        const auto* frame = qobject_cast<const EditFrame*>(child);
        if (frame && frame->LabelAnimationProgress() != (frame->IsTextOnBorder() ? 0.0 : 1.0))
            return false;
        return std::ranges::all_of(child->childItems(), atRest);
    };
    WaitUntil([&] { return atRest(item->window()->contentItem()); });
}

/// Waits until the flyout of a date or time picker has faded in.
inline void WaitForPickerOpened(const QQuickItem* picker) {
    WaitUntil([&] {
        const auto* flyout = picker->property("flyout").value<QObject*>();
        return flyout && flyout->property("opened").toBool();
    });
}

} // namespace Korvid
