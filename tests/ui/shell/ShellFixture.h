#pragma once

#include "framework/collections/ObjectList.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/shell/containers/animations/AnimatedElement.h"
#include "ui/shell/containers/stack/ShellPage.h"
#include "ui/shell/samples/PageProbe.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// The services that the shell reads, on a desktop or a phone, with transitions that end at once.
class ShellFixture {
public:
    explicit ShellFixture(FormFactor idiom = FormFactor::Desktop)
        : device_(Make<DeviceConfiguration>(DeviceConfiguration::Options{.Idiom = idiom})) {
        AnimatedElement::SetDurationFactor(0);
    }
    ~ShellFixture() { AnimatedElement::SetDurationFactor(1); }

    /// A page that reports to the fixture's log under its name.
    std::shared_ptr<PageProbe> Probe(const QString& name) {
        auto probe = std::make_shared<PageProbe>(name, log_);
        probes_.push_back(probe);
        return probe;
    }
    std::shared_ptr<ShellPage> Page(const QString& name) { return PageOf(Probe(name)); }
    static std::shared_ptr<ShellPage> PageOf(const std::shared_ptr<PageProbe>& probe) {
        return Make<ShellPage>(probe, probe->GetView());
    }
    /// What the pages heard since the last call.
    QStringList Heard() { return log_->Take(); }

    DeviceConfiguration& Device() const { return *device_; }
    FakeViewServices& Views() const { return *views_; }
    FakeNavigation& Navigation() const { return *navigation_; }

private:
    std::shared_ptr<DeviceConfiguration> device_;
    std::shared_ptr<FakeViewServices> views_ = std::make_shared<FakeViewServices>();
    std::shared_ptr<FakeNavigation> navigation_ = std::make_shared<FakeNavigation>();
    ScopedService deviceService_{Service::DeviceConfiguration, device_};
    ScopedService viewService_{Service::ViewServices, views_};
    ScopedService navigationService_{Service::Navigation, navigation_};
    std::shared_ptr<PageLog> log_ = std::make_shared<PageLog>();
    std::vector<std::shared_ptr<PageProbe>> probes_;
};

/// The titles of the pages, bottom first.
inline QStringList TitlesOf(const ObjectList<ShellPage>& pages) {
    QStringList titles;
    for (const std::shared_ptr<ShellPage>& page : pages)
        titles.append(page ? std::static_pointer_cast<SamplePage>(page->Page())->Title() : u"-"_s);
    return titles;
}

} // namespace Korvid
