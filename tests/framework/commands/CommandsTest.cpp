/*
 * Tests how commands behave when a view binds to them, when their conditions change, and when runs
 * overlap, fail or outlive their owner. The fixture installs a global exception handler that
 * appends failures to a list, which the tests compare with what they expect. Several tests hold a
 * run open with a TaskCompletionSource, so they decide when an action ends and can act in between.
 * The exception handler and the command lock are global state, so what a test sets there has to be
 * undone before the next one starts.
 */
#include "framework/commands/Commands.h"

#include "framework/commands/GlobalDelegateCommandLockHelper.h"
#include "framework/contracts/DebugLogger.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TraceLines.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>

namespace Korvid {

using testing::ElementsAre;

// A save stays pending until a test completes Saved and clears IsDirty only after that, so a dirty
// editor stays dirty while its save runs.
class EditorViewModel : public ObservableObject {
    Q_OBJECT
    STORED_VALUE(bool, IsDirty)
    COMMAND_IF(Save, IsDirty(), SaveAsync())
    COMMAND(Fail, throw IOException("boom"))
    COMMAND_OF(QObject*, OpenMenu, Anchor = parameter)

public:
    TaskCompletionSource<> Saved;
    int Saves = 0;
    QObject* Anchor = nullptr;

private:
    // Saves counts starts, not successes: it goes up before the wait. If Saved fails, co_await
    // throws and IsDirty keeps its value.
    Task<> SaveAsync() {
        ++Saves;
        co_await Saved.GetTask();
        SetIsDirty(false);
    }
};

class Commands : public testing::Test {
protected:
    Commands() { DelegateCommandBase::SetGlobalExceptionHandler(Collect("global")); }
    // The handler holds a pointer to this fixture, so it has to go before failures_ does.
    ~Commands() override { DelegateCommandBase::SetGlobalExceptionHandler({}); }

    CommandExceptionHandler Collect(const QString& handler) {
        // The name is copied into the closure, which outlives the call. As a prefix it shows which
        // handler got an error, as in "global: boom".
        return [=, this](const std::exception_ptr& error) { failures_.append(handler + ": " + MessageOf(error)); };
    }

    QStringList failures_;
    std::shared_ptr<EditorViewModel> editor_ = Make<EditorViewModel>();
};

TEST_F(Commands, AViewFollowsTheConditionAndExecutes) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
        Item {
            id: root
            required property var viewModel
            enabled: viewModel.Save.CanExecute
            function tap() { viewModel.Fail.Execute(); viewModel.Save.Execute(root); viewModel.OpenMenu.Execute(root) }
        })",
                      {});
    // viewModel is a required property, so it must be given at creation. The view gets a raw
    // pointer; editor_ remains the owner.
    const std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{"viewModel", QVariant::fromValue(editor_.get())}}));
    ASSERT_TRUE(view) << component.errorString();
    EXPECT_FALSE(view->property("enabled").toBool());

    editor_->SetIsDirty(true);
    QMetaObject::invokeMethod(view.get(), "tap");
    // The save is still waiting, yet the view stays enabled: CanExecute follows IsDirty, not
    // whether a run is going.
    EXPECT_TRUE(view->property("enabled").toBool());
    EXPECT_EQ(editor_->Anchor, view.get());
    // Fail comes first in tap. Its exception went to the handler and not into the script, so the
    // two calls after it were still made.
    EXPECT_THAT(failures_, ElementsAre("global: boom"));

    editor_->Saved.TrySetCompleted();
    // The save may go on only after TrySetCompleted has returned, so the binding has to be waited
    // for.
    WaitUntil([&] { return !view->property("enabled").toBool(); });
}

TEST_F(Commands, AChangeIsAnnouncedOnceUntilSomeoneAsksAgain) {
    // The command answers once when it is made, so the first change is announced before anyone asked.
    const QSignalSpy changes(editor_->Save().get(), &ICommand::CanExecuteChanged);
    QStringList answers; // The property changes only with the answer, not with the announcement.
    const auto subscription =
        editor_->Save()->PropertyChanged.Subscribe([&](const QString& name) { answers.append(name); });
    editor_->SetIsDirty(true);
    // Going back to false is silent, because nobody has asked since the change to true was
    // announced.
    editor_->SetIsDirty(false);
    EXPECT_EQ(changes.size(), 1);
    // Asking arms the next announcement. The answer is still the false from when the command was
    // made, so PropertyChanged does not fire.
    EXPECT_FALSE(editor_->Save()->CanExecute());
    editor_->SetIsDirty(true);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_THAT(answers, testing::IsEmpty());
    EXPECT_TRUE(editor_->Save()->CanExecute());
    // The second question gets the same answer, so answers ends with one entry, not two.
    EXPECT_TRUE(editor_->Save()->CanExecute());
    EXPECT_THAT(answers, ElementsAre("CanExecute"));

    // A condition that fails when the command is made goes to the handler, or without one to whoever makes it.
    const auto broken = [] { return std::function<bool()>([]() -> bool { throw IOException("unready"); }); };
    EXPECT_FALSE(DelegateCommand([] {}, broken()).CanExecute());
    // One failure comes from making the command and one from CanExecute, which answers false when
    // its condition throws.
    EXPECT_EQ(failures_, QStringList(2, u"global: unready"_s));
    DelegateCommandBase::SetGlobalExceptionHandler({});
    EXPECT_THROWS(DelegateCommand([] {}, broken()), IOException, "unready");
}

TEST_F(Commands, ObserversFollowAConditionThatIsRequeriedByHand) {
    // A plain bool tells nobody that it changed, so without the requery by hand the observer would
    // stay at false.
    bool plain = false;
    const auto command = MakeCommand([] {}, [&] { return plain; });
    QList<bool> seen;
    const auto observer = Follow([&] { return command->CanExecute(); }, [&](bool can) { seen.append(can); });
    plain = true;
    command->NotifyRequerySuggested();
    EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST_F(Commands, ARequeryByHandIsAnnouncedAtOnceAndUntracedWhileTheConditionsOwnChangesStillAre) {
    TraceLines trace;
    DebugLogger::EnableLogging("Quillmark.DelegateCommand", LoggingLevel::Normal);
    const auto command = MakeCommand([] {}, [&] { return editor_->IsDirty(); });
    const QSignalSpy changes(command.get(), &ICommand::CanExecuteChanged);

    command->NotifyRequerySuggested();
    EXPECT_EQ(changes.size(), 1);
    editor_->SetIsDirty(true);
    EXPECT_EQ(changes.size(), 2) << "the condition is still watched";
    command->NotifyRequerySuggested();
    EXPECT_EQ(changes.size(), 3) << "nobody has asked since the change";
    EXPECT_TRUE(command->CanExecute());

    // Three announcements leave one fired line, because the two made by hand are not traced. The
    // other line comes from CanExecute, whose answer went from false to true.
    EXPECT_THAT(trace.Take(),
                ElementsAre("DelegateCommand '<unset>' CanExecuteChanged fired.", "PropertyChanged(CanExecute)"));
}

TEST_F(Commands, RequestsDuringARunAreDroppedAndAFailureEndsTheRun) {
    // IsDirty is false here and the save starts all the same: executing does not ask the
    // condition.
    const auto run = editor_->Save()->ExecuteAsync();
    editor_->Save()->Execute();
    EXPECT_EQ(editor_->Saves, 1);

    editor_->Saved.TrySetException(std::make_exception_ptr(IOException("disk full")));
    // Await returns normally, since the handler has already taken the error.
    Await(run);
    EXPECT_THAT(failures_, ElementsAre("global: disk full"));
    editor_->Save()->Execute();
    EXPECT_EQ(editor_->Saves, 2);
}

TEST_F(Commands, ARunIsOverTheMomentItsActionEnds) {
    const TaskCompletionSource<> answered;
    int runs = 0;
    const auto command = MakeCommand([&] {
        ++runs;
        return answered.GetTask();
    });
    const auto first = command->ExecuteAsync();
    answered.TrySetCompleted();
    // The run's awaiter resumes only later; a tap that comes with the answer on screen is a new one.
    command->Execute();
    EXPECT_EQ(runs, 2);
    Await(first);
}

TEST_F(Commands, AViewsRequestDuringARunWaitsForItOnlyWhenTheUserTappedElsewhereSince) {
    // Order holds one letter per tap. In "aa" the second tap is dropped. In "aba" the tap on b
    // makes the second request for a wait, which gives 2 runs. "ababa" asks for a twice more
    // during the run and still gives 2, as one waiting request is the limit.
    struct Taps {
        const char* Order;
        int Runs;
        bool CanStillRun = true;
    };
    for (const Taps& taps : {Taps{"aa", 1}, Taps{"aba", 2}, Taps{"abaa", 2}, Taps{"ababa", 2}, Taps{"aba", 1, false}}) {
        SCOPED_TRACE(taps.Order);
        const TaskCompletionSource<> answered;
        int runs = 0;
        bool canRun = true;
        const auto a = MakeCommand(
            [&] {
                ++runs;
                return answered.GetTask();
            },
            [&] { return canRun; });
        const auto b = MakeCommand([] {});
        for (const char* tap = taps.Order; *tap; ++tap)
            (*tap == 'a' ? a : b)->Execute();
        EXPECT_EQ(runs, 1) << "nothing while the first run goes";

        // The condition is asked again when the waiting request gets its turn, so the last case
        // stays at 1 run. This has to be set before the first run ends.
        canRun = taps.CanStillRun;
        answered.TrySetCompleted();
        RunQueuedWork();
        EXPECT_EQ(runs, taps.Runs);
    }
}

TEST_F(Commands, AViewModelMayDieDuringItsCommand) {
    const std::weak_ptr<ICommand> command = editor_->Save();
    // A copy shares its state with the original, so the save can still be completed when the
    // editor is gone.
    const auto saved = editor_->Saved;
    const auto run = editor_->Save()->ExecuteAsync();
    editor_.reset();
    EXPECT_TRUE(command.expired());
    saved.TrySetCompleted();
    Await(run);
    EXPECT_TRUE(failures_.isEmpty());

    std::shared_ptr<ICommand> closing;
    closing = MakeCommand([&] {
        // This drops the last owner of the command while its own action is running.
        closing.reset();
        throw Exception("after closing");
    });
    // With the command gone, the exception reaches whoever awaits the task, although a global
    // handler is installed.
    EXPECT_THROWS(Await(closing->ExecuteAsync()), Exception, "after closing");
}

TEST_F(Commands, AParameterOfTheWrongTypeGoesToTheHandlerThatTheCommandWasMadeWith) {
    int received = 0;
    const auto store = [&](int number) { received = number; };
    DelegateCommandOf<int> own(store, [](int number) { return number > 0; }, {.ExceptionHandler = Collect("own")});
    // A missing parameter gives false without a report, unlike one of the wrong type.
    EXPECT_FALSE(own.CanExecute());
    EXPECT_TRUE(own.CanExecute(2));
    EXPECT_FALSE(own.CanExecute("two"));
    // -3 fails the condition but is stored, since Execute does not ask it.
    own.Execute(-3);
    own.Execute("three");
    EXPECT_EQ(received, -3);
    // One entry is from CanExecute("two") and one from Execute("three"). Neither reached the
    // global handler.
    EXPECT_EQ(failures_, QStringList(2, u"own: The command takes a parameter of type int, not QString."_s));

    // A command takes the global handler at the time it is made. The one here has none, and
    // installing "late" afterwards does not change that, so the wrong type throws at the caller.
    DelegateCommandBase::SetGlobalExceptionHandler({});
    DelegateCommandOf<EditorViewModel*> early([](EditorViewModel*) {});
    DelegateCommandBase::SetGlobalExceptionHandler(Collect("late"));
    // The variant holds a plain QObject*, so the actual class of the object decides whether it is
    // accepted.
    EXPECT_TRUE(early.CanExecute(QVariant::fromValue<QObject*>(editor_.get())));
    EXPECT_THROW(early.CanExecute(QVariant::fromValue<QObject*>(&own)), ArgumentException);
}

TEST_F(Commands, TheGlobalLockRefusesOtherCommandsOnlyWhileItIsOn) {
    int runs = 0;
    const auto other = MakeCommand([&] { ++runs; });
    GlobalDelegateCommandLockHelper::SetGlobalBlockDelegateCommands(true);
    const auto run = editor_->Save()->ExecuteAsync();
    other->Execute();
    EXPECT_EQ(runs, 0);

    GlobalDelegateCommandLockHelper::SetGlobalBlockDelegateCommands(false);
    // The request refused above was dropped, not kept for later, so this one brings runs to 1 and
    // not 2. Save is still running, which no longer matters with the lock off.
    other->Execute();
    EXPECT_EQ(runs, 1);

    editor_->Saved.TrySetCompleted();
    Await(run);
    GlobalDelegateCommandLockHelper::SetGlobalBlockDelegateCommands(true);
    // The lock is on but no other command is running, so nothing is refused.
    other->Execute();
    GlobalDelegateCommandLockHelper::SetGlobalBlockDelegateCommands(false);
    EXPECT_EQ(runs, 2);
}

TEST_F(Commands, TheDebugLoggerTracesEnabledClassesUpToTheirLevel) {
    // Qt takes a plain function pointer as message handler, so the lambda cannot capture, and the
    // list has to be static to be reachable from it.
    static QStringList lines;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines.append(line); });
    // The guard also runs when the ASSERT below leaves the test early.
    const auto restore = qScopeGuard([&] {
        qInstallMessageHandler(previous);
        DebugLogger::DisableLogging();
    });
    // The name without template arguments also covers DelegateCommandOf<int>. Save is of another
    // class, so its announcement adds no line.
    DebugLogger::EnableLogging("Quillmark.DelegateCommandOf", LoggingLevel::Normal);

    DelegateCommandOf<int> traced([](int) {}, [&](int) { return editor_->IsDirty(); }, {.Name = "Print"});
    traced.CanExecute();
    editor_->Save()->CanExecute();
    editor_->SetIsDirty(true);
    // Numbers are never given twice, so this object's depends on the tests before.
    ASSERT_EQ(lines.size(), 2);
    const QString number = lines[0].section(u':', 0, 0);
    EXPECT_THAT(lines, ElementsAre(number + ": ID " + number + " was assigned to Quillmark.DelegateCommandOf<int>",
                                   number + ": DelegateCommand 'Print' CanExecuteChanged fired."));
}

} // namespace Korvid

#include "CommandsTest.moc"
