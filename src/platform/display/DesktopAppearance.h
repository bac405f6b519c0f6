#pragma once

#include "framework/observables/ObservableObject.h"

class QDBusMessage;

namespace Korvid {

/// The user's choice of text size and colour scheme, as the desktop's settings portal reports it. The answers are
/// observable, and are the defaults until the portal has spoken. Belongs to the UI thread.
class DesktopAppearance : public ObservableObject {
    Q_OBJECT
    STORED_VALUE(double, TextScale, 1.0)
    STORED_VALUE(bool, PrefersDark)

public:
    DesktopAppearance();

private Q_SLOTS:
    void OnSettingChanged(const QDBusMessage& signal);

private:
    void Read(const QString& group, const QString& key);
    void Take(const QString& group, const QString& key, QVariant value);
};

} // namespace Korvid
