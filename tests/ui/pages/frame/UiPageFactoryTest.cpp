/*
 * Checks how UiPageFactory decides whether a model can be updated in place, and what it shows for
 * a model that has no view model. A recording telemetry service is registered for each test, so
 * the tests also see which error pages were reported and with which exception type.
 */
#include "support/telemetry/QuietTelemetryManager.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"

namespace Korvid {
namespace {

class Telemetry : public QuietTelemetryManager {
public:
    using QuietTelemetryManager::TrackEvent;
    // Keeps "name|exception type". The using declaration above keeps the base's other overloads
    // visible, which this one would otherwise hide.
    void TrackEvent(const QString& name, const Properties& properties, const Properties&) override {
        Events.append(name + u'|' + properties.value(u"Exception"_s));
    }
    QStringList Events;
};

class UiPageFactoryTest : public PageHostTest {
protected:
    std::shared_ptr<IBasePageModel> Note() {
        return Make<NotePageModel>(*data.Js.Snapshot(u"({ props: { id: 'n' } })"_s), PageUri({}));
    }

    UiPageFactory factory;
    // Declared before its registration, which takes the pointer when it is constructed.
    std::shared_ptr<Telemetry> telemetry = std::make_shared<Telemetry>();
    ScopedService telemetryService{Service::Telemetry, telemetry};
};

TEST_F(UiPageFactoryTest, UpdatesInPlaceOnlyAModelOfTheKindThatTheTypeNames) {
    const auto note = Note();
    EXPECT_TRUE(factory.IsSamePageType(u"notePage"_s, note));
    EXPECT_FALSE(factory.IsSamePageType(u"formPage"_s, note));
    // The type's name is compared with regard to case.
    EXPECT_FALSE(factory.IsSamePageType(u"NotePage"_s, note));
    EXPECT_FALSE(factory.IsSamePageType(u"notePage"_s, nullptr));
    const auto error = factory.GetErrorPageModel(std::make_exception_ptr(Exception(u"Gone."_s)));
    // An error model is never updated in place, even under its own type name.
    EXPECT_FALSE(factory.IsSamePageType(u"errorPage"_s, error));
    EXPECT_EQ(telemetry->Events, QStringList{"ErrorPage shown|Quillmark.Exception"});
}

TEST_F(UiPageFactoryTest, AModelWithoutViewModelIsShownAsAnErrorPageThatNamesItsType) {
    // No model gives no view model and no error page: the list below holds only the event of the
    // form.
    EXPECT_EQ(factory.GetPageViewModel(nullptr, nullptr), nullptr);
    const auto form = Make<FormPageModel>(*data.Js.Snapshot(u"({ props: { id: 'f' } })"_s), PageUri({}));
    const auto shown = std::dynamic_pointer_cast<ErrorPageViewModel>(factory.GetPageViewModel(nullptr, form));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Title(), "Page");
    EXPECT_EQ(shown->Description(), "Found no ViewModel for 'Korvid.FormPageModel'.");
    // A missing view model is reported without an exception, hence "none" in place of a type name.
    EXPECT_EQ(telemetry->Events, QStringList{"ErrorPage shown|none"});

    const auto error = factory.GetErrorPageModel(std::make_exception_ptr(Exception(u"Gone."_s)));
    // An error model has a view model of its own, so its message arrives as the code under the
    // general title.
    const auto errorView = std::dynamic_pointer_cast<ErrorPageViewModel>(factory.GetPageViewModel(nullptr, error));
    ASSERT_NE(errorView, nullptr);
    EXPECT_EQ(errorView->Title(), "An Error Occurred");
    EXPECT_EQ(errorView->Code(), "Gone.");
}

} // namespace
} // namespace Korvid
