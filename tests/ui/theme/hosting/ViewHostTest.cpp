/*
 * Checks that a ViewHost shows the view registered for the class of its view-model, and when it
 * keeps, replaces or drops that view. Most tests take an empty host from ShowHost, hand it
 * view-models and read the result from the window; others let a Repeater create the hosts. The
 * last test goes through the engine's view factory, to show views whose files were asked for ahead
 * of time.
 */
#include "ui/theme/hosting/ViewHost.h"

#include "support/core/Printers.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/application/App.h"
#include "ui/theme/application/ViewEngine.h"
#include "ui/theme/hosting/ViewFactory.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/samples/NoteViewModel.h"
#include "ui/theme/samples/SampleViewModels.h"

#include <QQmlComponent>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ViewHostTest : public testing::Test {
protected:
    ViewHost& ShowHost() {
        QQuickItem* root = window_.ShowQml("Item { ViewHost { width: 200; viewModel: null } }");
        return *root->findChild<ViewHost*>();
    }

    // The customer's name is the text by which the tests recognise the view of an order.
    static std::shared_ptr<OrderViewModel> Order() {
        const auto model = Make<OrderModel>();
        model->SetCustomer(Make<CustomerModel>("Ann"));
        return Make<OrderViewModel>(model);
    }

    std::shared_ptr<NoteViewModel> note_ = Make<NoteViewModel>("note:1", "first");
    TestWindow window_;
};

TEST_F(ViewHostTest, KeepsItsViewForTheSameKindAndReplacesItForAnother) {
    ViewHost& host = ShowHost();
    host.SetViewModel(note_.get());
    // A QPointer becomes null when its object is deleted, so it serves both to compare the views
    // and, further down, to see the old one go.
    const QPointer<QQuickItem> view = host.View();
    EXPECT_EQ(window_.TextOf("note:1"), "first");

    // The temporary pointer ends with this statement, so from here on the host has to keep the
    // view-model alive.
    host.SetViewModel(Make<NoteViewModel>("note:2", "second").get());
    // A view still bound to the former view-model would take over this id and no longer be found
    // as "note:2".
    note_->SetId("no longer shown");
    EXPECT_EQ(host.View(), view);
    EXPECT_EQ(window_.TextOf("note:2"), "second");

    // Held weakly, so that the test does not itself prolong the life it is watching.
    const std::weak_ptr<NoteViewModel> second = Shared(static_cast<NoteViewModel*>(host.ViewModel()));
    host.SetViewModel(Order().get());
    EXPECT_THAT(window_.TextsIn(), ElementsAre("Ann"));
    // The old view need not be gone as soon as the new one is shown, and its view-model may live
    // as long as it does, hence the wait for both.
    WaitUntil([&] { return !view && second.expired(); });

    host.SetViewModel(nullptr);
    EXPECT_EQ(host.View(), nullptr);
    EXPECT_EQ(host.height(), 0);
}

// Two classes whose rows name one view file: a host that goes from one to the other builds the view afresh.
TEST_F(ViewHostTest, ClassesThatShareAViewEachGetOneOfTheirOwn) {
    ViewHost& host = ShowHost();
    host.SetViewModel(note_.get());
    const QPointer<QQuickItem> ofNote = host.View();

    const auto reply = Make<ReplyViewModel>("reply:1", "a reply");
    host.SetViewModel(reply.get());
    EXPECT_NE(host.View(), ofNote);
    EXPECT_EQ(window_.TextOf("reply:1"), "a reply");
    const QPointer<QQuickItem> ofReply = host.View();
    // Within one class the view is kept, as it is for two notes in a row.
    host.SetViewModel(Make<ReplyViewModel>("reply:2", "another").get());
    EXPECT_EQ(host.View(), ofReply);
    EXPECT_EQ(window_.TextOf("reply:2"), "another");
}

TEST_F(ViewHostTest, FollowsTheViewsHeightVisibilityAndId) {
    ViewHost& host = ShowHost();
    host.SetViewModel(note_.get());
    const qreal oneLine = window_.BoundsOf(&host).height();
    EXPECT_GT(oneLine, 10);

    // At a width of 200 this text wraps to two lines; at 600 it fits on one again, and the host's
    // height must follow both changes.
    note_->SetText("a text that is long enough to need a second line");
    EXPECT_EQ(window_.BoundsOf("note:1").size(), QSizeF(200, 2 * oneLine));
    host.setWidth(600);
    EXPECT_EQ(window_.BoundsOf(&host).height(), oneLine);

    // In Qt Quick a hidden parent makes its children report visible as false too. The host must
    // not take that for a view that hides itself, or it would lose its height.
    host.parentItem()->setVisible(false);
    EXPECT_EQ(host.height(), oneLine);
    // The view is already invisible through its parent, so its effective visibility does not
    // change here. The host must still be found collapsed once the parent returns.
    note_->SetIsVisible(false);
    host.parentItem()->setVisible(true);
    EXPECT_EQ(host.height(), 0);

    note_->SetIsVisible(true);
    note_->SetId("renamed");
    EXPECT_EQ(window_.BoundsOf("renamed").height(), oneLine);
}

TEST_F(ViewHostTest, ShowsAMixedListAndViewsWithinTheirOwnKind) {
    const auto outer = Make<NoteViewModel>("outer");
    outer->SetInner(Make<NoteViewModel>("inner"));
    note_->SetSources({outer, Order()});
    // The delegate sets no view-model: each host receives the one of its row.
    window_.ShowQml(R"(Column { id: root; property var note
                                Repeater { model: root.note.Replies; ViewHost { width: root.width } } })",
                    {{"note", QVariant::fromValue(note_.get())}});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("outer", "inner", "Ann"));

    note_->SetSources({Make<NoteViewModel>("only")});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("only"));
}

// A list that goes, or whose model is replaced, hands its delegates a null view-model before they go.
TEST_F(ViewHostTest, ATemplateViewNeverSeesTheNullOfARowThatItsListTakesAway) {
    note_->SetSources({Make<NoteViewModel>("a", "Pump"), Make<NoteViewModel>("b", "Valve")});
    const auto other = Make<NoteViewModel>("other");
    // Both lists contain the note b, so the later change from one to the other meets a row that it
    // already knows.
    other->SetSources({note_->Sources().at(1), Make<NoteViewModel>("c", "Gauge")});
    QQuickItem* root = window_.ShowQml(R"(import Tambrel.Samples
                       Column { id: root; property NoteViewModel note
                           Repeater { model: root.note?.Replies ?? null
                               ViewHost { width: root.width
                                   viewTemplate: AppLabel { required property NoteViewModel viewModel
                                                            objectName: viewModel.Id; text: viewModel.Text
                                                            visible: viewModel.IsVisible } } } })",
                                       {{"note", QVariant::fromValue(note_.get())}});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("Pump", "Valve"));
    EXPECT_EQ(window_.BoundsOf("b").width(), window_.BoundsOf("a").width());

    // Takes away the first row while the second stays.
    note_->SetSources({note_->Sources().at(1)});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("Valve"));
    root->setProperty("note", QVariant::fromValue(other.get()));
    EXPECT_THAT(window_.TextsIn(), ElementsAre("Valve", "Gauge"));
    // The expression in the QML turns a null note into a null model, which takes away all rows at
    // once.
    root->setProperty("note", QVariant::fromValue(static_cast<NoteViewModel*>(nullptr)));
    // Gives bindings and removals that are still pending time to run, so that their warnings are
    // there to be counted.
    window_.Settle();
    EXPECT_THAT(window_.TextsIn(), ElementsAre());
    // The template reads viewModel.Id and others without a check, so a single evaluation with null
    // would leave a warning here.
    EXPECT_EQ(window_.TakeWarnings(), QStringList());
}

TEST_F(ViewHostTest, AVariantFallsBackToTheUsualView) {
    ViewHost& host = ShowHost();
    host.SetViewModel(note_.get());
    // The note has a view of its own for this variant. The order has none, so the host shows its
    // usual view while the variant remains set.
    host.SetVariant("short");
    EXPECT_EQ(window_.TextOf("short"), "first");
    host.SetViewModel(Order().get());
    EXPECT_THAT(window_.TextsIn(), ElementsAre("Ann"));
}

TEST_F(ViewHostTest, LogsWhatItCannotShowAndShowsNothing) {
    ViewHost& host = ShowHost();
    host.SetViewModel(note_.get());

    const LogCapture log;
    // Two different failures: this class has no registered view, while the next one has a row that
    // names a file which cannot be created.
    host.SetViewModel(Make<UnregisteredNoteViewModel>("x").get());
    host.SetViewModel(Make<CaptionViewModel>("x").get());

    const std::string warnings = log.Text(LogLevel::Error).toStdString();
    EXPECT_THAT(warnings, HasSubstr("The view of Korvid::CaptionViewModel could not be shown."));
    EXPECT_THAT(warnings, HasSubstr("The resource 'Korvid::UnregisteredNoteViewModel' is not present"));
    EXPECT_THAT(warnings, HasSubstr("NoSuchView.qml' could not be created"));
    // The note's view must be gone as well, not left standing from before the failures.
    EXPECT_THAT(window_.TextsIn(), ElementsAre());
    // A class that already has its view cannot be given a second one.
    EXPECT_THROW(ViewRegistry::Add<NoteViewModel>("Tambrel.Samples", "OrderView"), ArgumentException);
}

TEST(ViewFactoryTest, AViewLoadedAheadIsShownWhetherItsFileHasArrivedOrNotAndOneThatCannotLoadSaysSo) {
    for (const bool arrived : {false, true}) {
        SCOPED_TRACE(arrived ? "arrived" : "still loading");
        const auto shown = Make<NoteViewModel>("note:1", "first");
        const auto unshown = Make<CaptionViewModel>("x");
        TestWindow window;
        QQuickItem* root = window.ShowQml("Item { ViewHost { objectName: 'note'; width: 200; viewModel: null } "
                                          "ViewHost { objectName: 'caption'; width: 200; viewModel: null } }");
        ViewEngine& engine = window.Application().Engine();
        const QUrl note = ViewRegistry::ViewFor(NoteViewModel::staticMetaObject);
        const QUrl caption = ViewRegistry::ViewFor(CaptionViewModel::staticMetaObject);
        // Asks for both files without waiting. In the first round the hosts get their view-models
        // right after this, while the files may still be loading.
        engine.Views().Preload({note, caption});
        if (arrived) {
            // A component of its own waits for the files; the ones asked for ahead hear of them with the events.
            for (const QUrl& view : {note, caption})
                QQmlComponent(&engine, view).isLoading();
            QCoreApplication::processEvents();
        }

        root->findChild<ViewHost*>("note")->SetViewModel(shown.get());
        EXPECT_EQ(window.TextOf("note:1"), "first");
        // Capture starts only now, so the error has to be logged when the caption is shown, even
        // if loading its file failed earlier.
        const LogCapture log;
        root->findChild<ViewHost*>("caption")->SetViewModel(unshown.get());
        EXPECT_THAT(log.Text(LogLevel::Error).toStdString(), HasSubstr("NoSuchView.qml' could not be created"));
    }
}

} // namespace
} // namespace Korvid
