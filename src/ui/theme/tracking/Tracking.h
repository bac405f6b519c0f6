#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>

#include <qqml.h>

#include <functional>

namespace Korvid {

class IUsageTracker;
struct ControlName;

/// Reports the use of a control to the IUsageTracker, if there is one. Belongs to the UI thread.
///
/// `Tracking.track: true` does it for a button, switch, check box or tab bar, and for a TapHandler or MouseArea, which
/// count as cards. A control of another kind reports by itself, as in `onSelected: Tracking.reportTab(tab.Id)`; that
/// also costs nothing until it is used. Each use is reported once, however often `track` is set; false stops it.
class Tracking : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::Tracking)
    VIEW_WRITABLE_PROPERTY(bool, track, Track, SetTrack, NOTIFY trackChanged)

public:
    explicit Tracking(QObject* control) : QObject(control) {}
    static Tracking* qmlAttachedProperties(QObject* control) { return new Tracking(control); }

    bool Track() const { return track_; }
    void SetTrack(bool track);

    // QML would take a capitalized name after `Tracking.` for an enumerator.
    VIEW_INVOKABLE(void, reportButton, () const, ReportButtonImpl())
    void ReportButtonImpl() const;
    VIEW_INVOKABLE(void, reportCard, () const, ReportCardImpl())
    void ReportCardImpl() const;
    VIEW_INVOKABLE(void, reportTab, (const QString& tabName) const, ReportTabImpl(tabName))
    void ReportTabImpl(const QString& tabName) const;
    VIEW_INVOKABLE(void, reportSwitch, (bool isOn) const, ReportSwitchImpl(isOn))
    void ReportSwitchImpl(bool isOn) const;
    VIEW_INVOKABLE(void, reportCheckBox, (bool isChecked) const, ReportCheckBoxImpl(isChecked))
    void ReportCheckBoxImpl(bool isChecked) const;

Q_SIGNALS:
    void trackChanged();

private:
    VIEW_SLOT(ReportUse, () const, ReportUseImpl())
    void ReportUseImpl() const;
    void Report(std::function<void(IUsageTracker&, const ControlName&)> send) const;

    bool track_ = false;
    QMetaObject::Connection uses_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
