#pragma once

#include "framework/observables/ObservableObject.h"
#include "navigation/views/ITransientSessionPage.h"

#include <QColor>

#include <qqmlregistration.h>

namespace Korvid {

/// A page with a title and a colour of its own, so that a screenshot shows which page lies where.
class SamplePage : public ObservableObject, public ITransientSessionPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, Title)
    STORED_PROPERTY(QColor, Tint)
    /// Whether the page's content takes taps, which it counts.
    STORED_PROPERTY(bool, IsTappable)
    STORED_PROPERTY(int, Taps)
    /// What the page's view asks of the status bar: a value of StatusBarTextColor, or -1 for nothing.
    STORED_PROPERTY(int, StatusBarTextColor, -1)

public:
    SamplePage(const QString& title, QColor tint) {
        SetTitle(title);
        SetTint(tint);
    }

    bool RunsInTransientSession() const override { return InTransientSession; }
    bool InTransientSession = false;
};

} // namespace Korvid
