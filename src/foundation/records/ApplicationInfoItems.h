#pragma once

#include <QList>
#include <QString>

#include <memory>

class QObject;

namespace Korvid {

/// A version that the information page lists. A plain value.
struct VersionInfo {
    QString Id;
    QString Name;
    QString Version;
    friend bool operator==(const VersionInfo&, const VersionInfo&) = default;
};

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

/// Items that the information page shows together, under a description if there is one.
struct ApplicationInfoItemGroup {
    QString Description;
    QList<std::shared_ptr<ApplicationInfoItemBase>> InfoItems;
};

} // namespace Korvid
