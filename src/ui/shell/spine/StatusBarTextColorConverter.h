#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/pages/frame/IBasePageViewModel.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

class ShellPage;

/// The colour of the status-bar text above the root frame, after the page on top: white on large screens and for no
/// page, else what the page's view asks for (`StatusBar.textColor` on it or the views it shows), else white. Belongs
/// to the UI thread.
class StatusBarTextColorConverter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static StatusBarTextColor Convert(const ShellPage* page);

    /// What a page's view asks for, as a value of StatusBarTextColor, or -1 for nothing.
    VIEW_INVOKABLE(static int, textColorOf, (QQuickItem * view), TextColorOfImpl(view))
    static int TextColorOfImpl(const QQuickItem* view);
};

} // namespace Korvid
