/*
 * Passes the uses of the control that a Tracking is attached to on to the usage tracker. SetTrack
 * connects the control's signal to ReportUse, which looks up the control's kind and calls its
 * reporter. The reporters and direct calls from views meet in Report, which takes the control's
 * name on the UI thread and posts the tracker call to the pool.
 */
#include "ui/theme/tracking/Tracking.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/Executor.h"
#include "ui/theme/tracking/ControlName.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace Korvid {
namespace {

/// Qt's controls have no public C++ classes, so they are known by name.
struct ControlKind {
    // Compared with inherits(), so a control derived from this class matches too.
    const char* Class;
    // The normalized signature, as indexOfSignal looks it up by exact text.
    const char* Signal;
    void (*Report)(const Tracking& tracking, const QObject& control);
};

bool IsChecked(const QObject& control) {
    return control.property("checked").toBool();
}

void ReportCurrentTab(const Tracking& tracking, const QObject& bar) {
    // A bar without a current item reports nothing.
    if (const auto* tab = bar.property("currentItem").value<QQuickItem*>())
        tracking.reportTab(tab->objectName());
}

/// The first match wins: a switch is a button too.
constexpr ControlKind Kinds[] = {
    {"QQuickSwitch", "toggled()", [](auto& tracking, auto& control) { tracking.reportSwitch(IsChecked(control)); }},
    {"QQuickCheckBox", "toggled()", [](auto& tracking, auto& control) { tracking.reportCheckBox(IsChecked(control)); }},
    {"QQuickAbstractButton", "clicked()", [](auto& tracking, auto&) { tracking.reportButton(); }},
    {"QQuickTabBar", "currentItemChanged()", ReportCurrentTab},
    {"QQuickTapHandler", "tapped(QEventPoint,Qt::MouseButton)", [](auto& tracking, auto&) { tracking.reportCard(); }},
    {"QQuickMouseArea", "clicked(QQuickMouseEvent*)", [](auto& tracking, auto&) { tracking.reportCard(); }},
};

const ControlKind* KindOf(const QObject& control) {
    const auto kind =
        std::ranges::find_if(Kinds, [&](const ControlKind& each) { return control.inherits(each.Class); });
    return kind != std::end(Kinds) ? kind : nullptr;
}

} // namespace

void Tracking::SetTrack(bool track) {
    thread_.Check();
    // Setting the same value again stops here, so a second connection never doubles the reports.
    if (std::exchange(track_, track) == track)
        return;
    disconnect(uses_);
    // A control of an unknown kind stays unconnected, although track_ is true.
    if (const ControlKind* kind = track ? KindOf(*parent()) : nullptr) {
        // The signal is known only by its text at run time, so both ends are connected as
        // meta-methods. The slot is the same for every instance and is looked up once; the
        // signal's index depends on the control's type.
        static const QMetaMethod reportUse = staticMetaObject.method(staticMetaObject.indexOfSlot("ReportUse()"));
        const QMetaObject& type = *parent()->metaObject();
        uses_ = connect(parent(), type.method(type.indexOfSignal(kind->Signal)), this, reportUse);
    }
    Q_EMIT trackChanged();
}

void Tracking::ReportUseImpl() const {
    thread_.Check();
    // Relies on SetTrack connecting this slot only after KindOf has found a kind.
    KindOf(*parent())->Report(*this, *parent());
}

void Tracking::ReportButtonImpl() const {
    Report([](auto& tracker, auto& name) { tracker.TrackButton(name.Plain, name.Hashed); });
}

void Tracking::ReportCardImpl() const {
    Report([](auto& tracker, auto& name) { tracker.TrackCard(name.Plain, name.Hashed); });
}

void Tracking::ReportTabImpl(const QString& tabName) const {
    // The name is captured by value, as the lambda runs later on a pool thread, when the caller's
    // reference may be gone.
    Report([tabName](auto& tracker, auto& name) { tracker.TrackTab(name.Plain, name.Hashed, tabName); });
}

void Tracking::ReportSwitchImpl(bool isOn) const {
    Report([isOn](auto& tracker, auto& name) { tracker.TrackSwitch(name.Plain, name.Hashed, isOn ? "on" : "off"); });
}

void Tracking::ReportCheckBoxImpl(bool isChecked) const {
    Report([isChecked](auto& tracker, auto& name) {
        tracker.TrackCheckBox(name.Plain, name.Hashed, isChecked ? "checked" : "unchecked");
    });
}

void Tracking::Report(std::function<void(IUsageTracker&, const ControlName&)> send) const {
    thread_.Check();
    if (!Service::UsageTracker.IsSet())
        return;
    // The captures are evaluated here, on the UI thread, where ControlName::Of must walk the
    // parents. The task never touches the control, which may be destroyed before it runs.
    Executor::Pool()->Post(
        [send = std::move(send), tracker = Service::UsageTracker.Get(), name = ControlName::Of(*parent())] {
            try {
                send(*tracker, name);
            } catch (...) {
                // A failing tracker is only logged, so it cannot disturb the pool or the control.
                Log::LogErrorException(std::current_exception(), "Tracking call failed");
            }
        });
}

} // namespace Korvid
