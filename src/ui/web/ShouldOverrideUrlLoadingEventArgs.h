#pragma once

#include "framework/observables/ViewProperty.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A navigation that a web view is about to make. It exists only while the view asks about it, on the UI thread.
class ShouldOverrideUrlLoadingEventArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QUrl, uri, Uri, CONSTANT)
    VIEW_WRITABLE_PROPERTY(bool, handled, Handled, SetHandled)

public:
    explicit ShouldOverrideUrlLoadingEventArgs(QUrl uri) : uri_(std::move(uri)) {}

    QUrl Uri() const { return uri_; }
    bool Handled() const { return handled_; }
    /// True cancels the navigation, and no later listener can take that back.
    void SetHandled(bool handled) { handled_ = handled_ || handled; }

private:
    QUrl uri_;
    bool handled_ = false;
};

} // namespace Korvid
