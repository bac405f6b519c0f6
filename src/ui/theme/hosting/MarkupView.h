#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace Korvid {

/// Describes a view that is written in QML, and holds on to its instance. It belongs to the UI thread.
struct MarkupView {
    /// The QML file, as `ViewRegistry` gives it.
    QUrl ViewType;
    /// Null until the view has been created, and again once it is gone.
    QPointer<QQuickItem> GeneratedView;

    QString ViewTypeName() const { return ViewType.fileName().section(u'.', 0, 0); }
};

} // namespace Korvid
