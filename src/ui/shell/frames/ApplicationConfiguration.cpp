/*
 * Decides whether quick actions appear in a bar, behind a floating button or both, and whether
 * duplicate ids are checked. Scripts set the behaviour and the check; the launch switch is kept in
 * a field of its own, which Reset leaves alone. Each method first checks that it runs on the
 * owning thread.
 */
#include "ui/shell/frames/ApplicationConfiguration.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"

namespace Korvid {

void ApplicationConfiguration::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    thread_.Check();
    const auto value = arguments.TryPopArgumentValue(QString::fromLatin1(VerifyDuplicatedIdsSwitch));
    if (!value)
        return;
    // A value that is no boolean leaves the decision to the scripts.
    if (value->compare(u"true"_s, Qt::CaseInsensitive) == 0)
        verifyDuplicatedIdsFromCmd_ = true;
    else if (value->compare(u"false"_s, Qt::CaseInsensitive) == 0)
        verifyDuplicatedIdsFromCmd_ = false;
}

bool ApplicationConfiguration::IsQuickActionBarEnabled() const {
    thread_.Check();
    switch (behavior_) {
    case QuickActionBarBehavior::ForceFAB:
        return false;
    case QuickActionBarBehavior::OSDependent:
        // Desktops offer the bar.
        return true;
    case QuickActionBarBehavior::ScreenSizeDependent:
    case QuickActionBarBehavior::TestMode:
        return Service::DeviceConfiguration->IsQuickActionBarAvailableForCurrentScreenSize();
    }
    throw ArgumentOutOfRangeException("behavior", Format("Unknown enum value: {}", static_cast<int>(behavior_)));
}

bool ApplicationConfiguration::IsFloatingActionButtonEnabled() const {
    thread_.Check();
    // In TestMode both can be offered at once, since the button does not depend on the screen
    // there. Otherwise exactly one of the two is: ForceFAB gives the button, OSDependent the bar.
    return behavior_ == QuickActionBarBehavior::TestMode || !IsQuickActionBarEnabled();
}

void ApplicationConfiguration::SetVerifyDuplicatedIdsSetting(bool value) {
    thread_.Check();
    // With the switch given as false, a script that passes true still gets false; without the
    // switch, the script's own value counts.
    verifyDuplicatedIds_ = verifyDuplicatedIdsFromCmd_.value_or(value);
}

void ApplicationConfiguration::Reset() {
    thread_.Check();
    behavior_ = QuickActionBarBehavior::Default;
    // The launch switch waits for the next script's setting, as at the start.
    verifyDuplicatedIds_ = false;
}

} // namespace Korvid
