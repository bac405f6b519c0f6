#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

class BasePage;

/// Brings a list page back to its first entries once its filter changed: the list to the top, and the loading to its
/// first budget. UI thread.
class ListPageScroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Korvid::BasePage* page MEMBER page_ NOTIFY pageChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void backToStart();

Q_SIGNALS:
    void pageChanged();

private:
    QPointer<BasePage> page_;
};

} // namespace Korvid
