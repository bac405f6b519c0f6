/*
 * Checks the error element first through its model and view model, then as a rendered element in a
 * desktop and a phone window. The model tests pass script props through a slot, capture the error
 * log and count observer calls. The window test binds a slot's view model into QML, updates the
 * slot in place and clicks the report button. That click ends in the lists of RecordedReports,
 * which is registered as the dialog provider.
 */
#include "foundation/services/ComponentProvider.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "framework/components/ComponentRepository.h"
#include "framework/observables/Observe.h"
#include "support/culture/ScopedCulture.h"
#include "support/logging/LogCapture.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/error/ErrorElementViewModel.h"

namespace Korvid {
namespace {

/// Records the details of each report that the user opens.
class RecordedReports : public IDiagnosticReportDialogProvider {
public:
    // The lists grow in step, so one index in Shown and Demanded describes the same call.
    Task<> ShowDialogAsync(ErrorDetails error, bool demandUserDescription) override {
        Shown.append(error);
        Demanded.append(demandUserDescription);
        co_return;
    }

    QList<ErrorDetails> Shown;
    QList<bool> Demanded;
};

using ErrorElementModelTest = ElementsTest;

TEST_F(ErrorElementModelTest, LogsEachChangeOfItsTextsOnceAndAnnouncesOnlyWhatChanged) {
    // The capture has to exist before the slot is filled, because building the element is itself
    // expected to log one error.
    LogCapture log(LogLevel::Error);
    const auto slot = SlotOf(u"({ type: 'errorElement', props: {} })"_s);
    const auto model = std::dynamic_pointer_cast<ErrorElementModel>(slot->Model());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Title(), "An Error Occurred");
    EXPECT_EQ(model->Description(), "We're sorry, but this didn't work");
    EXPECT_EQ(model->ErrorMessage(), "");
    EXPECT_EQ(model->Callstack(), "");
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1);

    // Both counters must stay at 0 until a text really changes; messages ends at 0, so subscribing
    // alone may not run the callback.
    int messages = 0;
    int callstacks = 0;
    const Subscription onMessage = Observe([&] { return model->ErrorMessage(); }, [&](const QString&) { ++messages; });
    const Subscription onStack = Observe([&] { return model->Callstack(); }, [&](const QString&) { ++callstacks; });
    const auto update = [&](const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot("({ type: 'errorElement', props: " + props + " })"), 0, nullptr));
    };
    // A null message equals the empty text already there, so neither a log entry nor an observer
    // call may follow.
    update(u"{ errorMessage: null }"_s);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1);
    update(u"{ callstack: 'at render (page.js:3)' }"_s);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"at render (page.js:3)\n"_s + QString(75, u'-'))) << log.Text();
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(callstacks, 1);
    // Updates must keep the same model object; the observers above read through this pointer and
    // would miss changes made to a replacement.
    EXPECT_EQ(slot->Model(), model);
}

TEST_F(ErrorElementModelTest, TheFourTextsStayAsGivenAndTheReportNeverCarriesTheTitle) {
    LogCapture log(LogLevel::Error);
    const auto model = Make<ErrorElementModel>(u"Unknown element type"_s, u"not supported"_s, QString(), QString());
    // A null QString also compares equal to "", so isNull is needed to show that the text was kept
    // as given.
    EXPECT_TRUE(model->ErrorMessage().isNull());
    EXPECT_TRUE(log.Messages(LogLevel::Error).isEmpty());
    const auto viewModel = Make<ErrorElementViewModel>(Make<CustomElementModel>(nullptr, u"e"_s, 0, nullptr), model);
    // The whole key list is compared, so an added Title would fail here.
    EXPECT_EQ(viewModel->ErrorDict().keys(), QStringList({"Callstack", "Description", "ErrorMessage"}));
    EXPECT_EQ(viewModel->ErrorDict().value(u"Description"_s), "not supported");
    EXPECT_FALSE(viewModel->IsCallStackVisible());
    EXPECT_TRUE(viewModel->NoPadding());
}

TEST_F(ErrorElementModelTest, KeepsTheLanguageOfItsConstruction) {
    // Declared outside the block so that the texts are read after the German culture has ended,
    // which proves they were fixed at construction.
    std::shared_ptr<ErrorElementModel> german;
    {
        const ScopedCulture culture(u"de-DE"_s);
        german = std::dynamic_pointer_cast<ErrorElementModel>(SlotOf(u"({ type: 'errorElement' })"_s)->Model());
    }
    ASSERT_TRUE(german);
    EXPECT_EQ(german->Title(), "Ein Fehler ist aufgetreten");
    EXPECT_EQ(german->Description(), "Es tut uns leid, aber das hat nicht funktioniert");
    EXPECT_EQ(Make<ErrorElementModel>()->Description(), "We're sorry, but this didn't work");
}

class ErrorElementViewTest : public testing::TestWithParam<FormFactor> {
protected:
    ErrorElementViewTest()
        : window(GetParam() == FormFactor::Phone ? TestWindowOptions{.Size = {390, 500}, .Idiom = FormFactor::Phone}
                                                 : TestWindowOptions{.Size = {640, 360}}) {
        // The provider member is already built when this runs, so it must see instances added to
        // the repository later.
        repository.AddInstance<IDiagnosticReportDialogProvider>(reports);
    }

    // The form suffix keeps the two parameter runs apart: "error" becomes elements/error-phone or
    // elements/error-desktop.
    void SaveInBothThemes(const QString& name) {
        window.SaveInBothThemes("elements/" + name + (GetParam() == FormFactor::Phone ? u"-phone"_s : u"-desktop"_s));
    }

    TestEngine js;
    const std::shared_ptr<RecordedReports> reports = std::make_shared<RecordedReports>();
    // Members are destroyed in reverse order, so the window goes first, while both services and
    // the repository they draw on still exist.
    Quillmark::ComponentRepository repository;
    const ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    const ScopedService elements{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    TestWindow window;
};

TEST_P(ErrorElementViewTest, TheReportSendsTheTextsShownAtTheTap) {
    auto slot = Make<CustomElementModel>(nullptr, u"customer"_s, 0, nullptr);
    // The message is pasted between single quotes in the script, so it must not contain an
    // apostrophe.
    const auto show = [&](const QString& message) {
        Await(slot->UpdateAsync(
            js.Snapshot("({ type: 'errorElement', props: { errorMessage: '" + message + "', callstack: 'at load' } })"),
            0, nullptr));
    };
    show(u"No customer has the id C-17."_s);
    window.ShowQml(R"(
        import Tambrel.Elements
        Rectangle {
            property var element
            color: Theme.Neutral_Intensity100
            ElementContainer { x: 16; y: 16; width: parent.width - 32; viewModel: parent.element }
        })",
                   {{"element", QVariant::fromValue(Service::UiIntrinsicElementFactory->GetViewModel(slot).get())}});
    EXPECT_EQ(window.TextOf("errorTitle"), "An Error Occurred");
    EXPECT_EQ(window.TextOf("errorMessage"), "No customer has the id C-17.");
    // The call stack is in the props but stays hidden on screen; the report below still has to
    // carry it.
    EXPECT_FALSE(window.IsShown("callstack"));
    SaveInBothThemes(u"error"_s);

    // The same element, updated in place with another failure.
    show(u"The customer C-17 was deleted."_s);
    window.Settle();
    EXPECT_EQ(window.TextOf("errorMessage"), "The customer C-17 was deleted.");
    window.Click("button_report");
    ASSERT_EQ(reports->Shown.size(), 1);
    // Finding the second message shows that the details are not a copy taken when the view model
    // was created.
    EXPECT_EQ(reports->Shown[0].value(u"ErrorMessage"_s), "The customer C-17 was deleted.");
    EXPECT_EQ(reports->Shown[0].value(u"Callstack"_s), "at load");
    EXPECT_FALSE(reports->Shown[0].contains(u"Title"_s));
    EXPECT_FALSE(reports->Demanded[0]);
}

INSTANTIATE_TEST_SUITE_P(, ErrorElementViewTest, ::testing::Values(FormFactor::Desktop, FormFactor::Phone),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "Phone" : "Desktop"; });

} // namespace
} // namespace Korvid
