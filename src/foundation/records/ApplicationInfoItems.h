#pragma once

#include <memory>

class QObject;

namespace Korvid {

/// One item of the information page. It belongs to the UI thread.
struct ApplicationInfoItemBase {
    virtual ~ApplicationInfoItemBase() = default;
};

/// An item that brings its own view, such as the signed-in user's card.
struct ApplicationInfoCustomViewItem final : ApplicationInfoItemBase {
    explicit ApplicationInfoCustomViewItem(std::shared_ptr<QObject> view) : View(std::move(view)) {}

    /// A view-model with a registered view.
    std::shared_ptr<QObject> View;
};

} // namespace Korvid
