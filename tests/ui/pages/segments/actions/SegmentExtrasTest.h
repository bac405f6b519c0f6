#pragma once

#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/segments/actions/ContextActionsUtils.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// The run-time switches with both presenters of context actions shown.
inline std::shared_ptr<FakeApplicationConfiguration> WithBothActionPresenters() {
    auto configuration = std::make_shared<FakeApplicationConfiguration>();
    configuration->QuickActionBar = true;
    configuration->FloatingActionButton = true;
    return configuration;
}

/// With the pointer out of the way, in the light theme and then in the dark one.
inline void SaveInBothThemes(TestWindow& window, const QString& name) {
    window.MoveTo({1, 1});
    window.SaveInBothThemes("pages/" + name);
}

/// A real engine and window, with navigation and view services that record what they are asked.
class SegmentExtrasTest : public testing::Test {
protected:
    explicit SegmentExtrasTest(const TestWindowOptions& options = {}) : window(options) {}

    /// The window of a phone, 390 wide.
    static constexpr TestWindowOptions Phone{.Size = {390, 800}, .Idiom = FormFactor::Phone};

    TestEngine js;
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    std::shared_ptr<FakeApplicationConfiguration> configuration = WithBothActionPresenters();
    ScopedService navigationService{Service::Navigation, navigation};
    ScopedService viewService{Service::ViewServices, views};
    ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    /// Context actions of the tab "tab" with one action per icon, each of which notes its icon in `runs` when it runs.
    std::shared_ptr<ContextActionsModel> Actions(const QStringList& icons, const QString& title = u"Order"_s) {
        QStringList actions;
        for (const QString& icon : icons)
            actions.append(Format("{{ id: '{0}', type: 'action', icon: 'Korvid.svg.icons.{0}.svg', caption: '{0}',"
                                  " actionAsync: async () => runs.push('{0}') }}",
                                  icon));
        return ContextActionsUtils::CreateContextActionsModel(
            u"tab"_s, js.Snapshot(Format("({{ title: '{}', actions: [{}] }})", title, actions.join(u','))));
    }

    /// What the actions have noted so far.
    QStringList Runs() {
        js.Run("");
        QStringList runs;
        for (const Value& run : FromScript<ValueList>(js.Run("return globalThis.runs ?? []")))
            runs.append(run.ToString());
        return runs;
    }

    void SaveInBothThemes(const QString& name) { Korvid::SaveInBothThemes(window, name); }

    /// Objects that the window shows, which must outlive it.
    std::vector<std::shared_ptr<QObject>> kept;
    TestWindow window;
};

} // namespace Korvid
