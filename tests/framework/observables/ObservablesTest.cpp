/*
 * Tests values that record who reads them: stored values, values derived from them, observers,
 * batches and the read tracker. A read inside a computation or a tracked call makes it depend on
 * that value; a later change marks the dependents as outdated and notifies, and the new result is
 * computed when somebody reads it. Most tests therefore read first, then change, then compare the
 * notifications with the number of evaluations. The trace tests follow the same path through the
 * debug log.
 */
#include "framework/collections/ObservableList.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/Observe.h"
#include "framework/observables/ReadTracker.h"
#include "framework/support/TypeName.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TraceLines.h"

namespace Quillmark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct INamed {
    virtual ~INamed() = default;
    virtual QString Name() const = 0;
    virtual int Age() const = 0;
};

// The comma expression in PartnerName counts each evaluation before it reads Partner, and a
// missing partner makes it throw. The class records its own announcements, so tests can compare
// their names and order.
class Person : public ObservableObject, public INamed {
    STORED_VALUE(QString, Name, "Ann")
    STORED_VALUE(double, Height)
    STORED_VALUE(std::shared_ptr<Person>, Partner)
    DERIVED_VALUE(QString, PartnerName, ++Evaluations, Partner() ? Partner()->Name() : throw Exception("single"))

public:
    Person() {
        subscriptions_ += PropertyChanged.Subscribe([this](const QString& name) { Announced.append(name); });
    }
    int Age() const override { return 1; }

    QStringList Announced;
    int Evaluations = 0;

private:
    Subscriptions subscriptions_;
};

TEST(StoredValue, NotifiesOnlyARealChange) {
    Person person;

    EXPECT_FALSE(person.SetName("Ann"));
    EXPECT_TRUE(person.SetName("Bo"));
    // NaN must count as equal to NaN here, or setting it again would announce a change each time.
    EXPECT_TRUE(person.SetHeight(NAN));
    EXPECT_FALSE(person.SetHeight(NAN));

    EXPECT_THAT(person.Announced, ElementsAre("Name", "Height"));
    EXPECT_EQ(static_cast<INamed&>(person).Name(), "Bo");
}

TEST(StoredValue, AFailingHandlerStopsNeitherTheSetterNorTheOthers) {
    Person person;
    QString seen;
    const auto failing = Observe([&] { return person.Name(); }, [] { throw Exception("broken"); });
    const auto working = Observe([&] { return person.Name(); }, [&](const QString& name) { seen += name; });

    person.SetName("Bo");
    person.SetName("Cy");

    EXPECT_EQ(seen, "BoCy");
}

TEST(DerivedValue, IsLazyNotifiesOnceAndFollowsAChain) {
    const auto person = Make<Person>();
    const auto first = Make<Person>();
    person->SetPartner(first);
    person->Announced.clear();
    EXPECT_EQ(person->Evaluations, 0);

    EXPECT_EQ(person->PartnerName() + person->PartnerName(), "AnnAnn");
    // PartnerName never read Height, so this is silent. The change to Bo outdates it and is
    // announced; the change to Cy finds it already outdated and adds nothing, and no evaluation
    // happens until the next read.
    first->SetHeight(2);
    first->SetName("Bo");
    first->SetName("Cy");
    EXPECT_THAT(person->Announced, ElementsAre("PartnerName"));
    EXPECT_EQ(person->Evaluations, 1);
    EXPECT_EQ(person->PartnerName(), "Cy");

    person->SetPartner(Make<Person>());
    EXPECT_EQ(person->PartnerName(), "Ann");
    // The last evaluation read the new partner only, so the former one no longer has any
    // influence.
    first->SetName("Di");
    EXPECT_THAT(person->Announced, ElementsAre("PartnerName", "Partner", "PartnerName"));
}

TEST(DerivedValue, KeepsAFailureUntilSomethingReadBeforeItChanges) {
    Person person;
    // The exception is kept like a value: two reads throw, but the computation runs once. It had
    // read Partner before it failed, so setting a partner makes it run again.
    EXPECT_THROWS(person.PartnerName(), Exception, "single");
    EXPECT_THROWS(person.PartnerName(), Exception, "single");
    EXPECT_EQ(person.Evaluations, 1);

    person.SetPartner(Make<Person>());

    EXPECT_EQ(person.PartnerName(), "Ann");
}

TEST(DerivedValue, IsNeverSeenOutOfStepWithItsSources) {
    Observable<int> number(1);
    Derived<int> doubled([&] { return number.Get() * 2; });
    Derived<int> sum([&] { return number.Get() + doubled.Get(); });
    std::vector<int> seen;
    const auto early = Observe([&] { return number.Get(); }, [&] { seen.push_back(-sum.Get()); });
    // Follow reports the current value at once, which is the leading 3, whereas Observe waits for
    // a change. After the change to 2 the sum is 2 + 4 = 6; a stale doubled would have given 2 + 2
    // = 4.
    const auto late = Follow([&] { return sum.Get(); }, [&](int value) { seen.push_back(value); });

    number.Set(2);

    EXPECT_THAT(seen, ElementsAre(3, -6, 6));
}

TEST(DerivedValue, RejectsACycleAndSurvivesChangingItsOwnInput) {
    Derived<int> cycle([&] { return cycle.Get(); });
    EXPECT_THROWS(cycle.Get(), InvalidOperationException, "depends on itself");

    Observable<int> input(-1);
    // The first run reads -1 and sets the input to 1, which outdates the result it is about to
    // return. Get must therefore compute again, and this time abs changes nothing, so it settles
    // at 1.
    Derived<int> corrected([&] {
        const int value = input.Get();
        input.Set(std::abs(value));
        return value;
    });
    EXPECT_EQ(corrected.Get(), 1);
    input.Set(5);
    EXPECT_EQ(corrected.Get(), 5);
}

TEST(DerivedValue, DependsOnArgumentsButNotOnWhatAConstructorReads) {
    struct Reader {
        Reader(int, const Observable<int>& other) { other.Get(); }
    };
    Observable<int> argument, other;
    // argument.Get() runs in the computation itself and is recorded, while the read of other
    // happens inside the constructor that Make calls and is not.
    Derived<std::shared_ptr<Reader>> reader([&] { return Make<Reader>(argument.Get(), other); });
    // A weak pointer, so that the test does not keep the object alive. Changing the argument must
    // release the old object even before the next Get.
    const std::weak_ptr<Reader> first = reader.Get();

    other.Set(1);
    EXPECT_EQ(reader.Get(), first.lock());
    argument.Set(1);
    EXPECT_TRUE(first.expired());
}

TEST(Observe, ReportsOnlyNewValuesAndAHandlersOwnChangeBeforeItGoesOn) {
    Observable<int> number, echo;
    std::vector<int> seen;
    const auto echoing = Observe([&] { return echo.Get(); }, [&](int value) { seen.push_back(-value); });
    // The observed value is the quotient: 5 leaves it at 0 and 15 at 1, so only 10 and 20 are
    // reported. Setting echo runs its observer before Set returns, which puts -1 ahead of 1.
    const auto tens = Observe([&] { return number.Get() / 10; },
                              [&](int value) {
                                  echo.Set(value);
                                  seen.push_back(value);
                              });

    for (const int value : {5, 10, 15, 20})
        number.Set(value);

    EXPECT_THAT(seen, ElementsAre(-1, 1, -2, 2));
}

TEST(Observe, AHandlerMayDestroyItselfWaitingObserversAndTheSource) {
    auto person = Make<Person>();
    Subscription first, second;
    int calls = 0;
    // Captures a raw pointer because a shared one would keep the person alive and the handler
    // could not destroy it.
    const auto name = [raw = person.get()] { return raw->Name(); };
    first = Observe(name, [&] {
        first.Reset();
        second.Reset();
        person.reset();
        ++calls;
    });
    second = Observe(name, [] { ADD_FAILURE(); });

    person->SetName("Bo");

    EXPECT_EQ(calls, 1);
}

TEST(ObservableObject, OutlivesItsOwnAnnouncementAndIsSilentWhileBeingDestroyed) {
    class Closing : public ObservableObject {
        STORED_VALUE(int, Step)

    public:
        ~Closing() override { SetStep(2); }
    };
    auto object = Make<Closing>();
    int announcements = 0;
    // Drops the last reference in the middle of the announcement. The second handler must still be
    // called, and the SetStep in the destructor must announce nothing, which leaves a count of 1.
    const auto releasing = object->PropertyChanged.Subscribe([&] { object.reset(); });
    const auto counting = object->PropertyChanged.Subscribe([&] { ++announcements; });

    object->SetStep(1);

    EXPECT_EQ(announcements, 1);
}

TEST(ChangeBatch, NotifiesOnceAtTheEndWhileReadsStayCurrent) {
    Observable<int> left, right;
    Derived<int> sum([&] { return left.Get() + right.Get(); });
    std::vector<int> seen;
    const auto observer = Observe([&] { return sum.Get(); }, [&](int value) { seen.push_back(value); });
    {
        // Only the end of the outermost batch notifies. The observer then sees 1 + 2 = 3 once, and
        // never the intermediate 1 that a direct read already gives inside the batch.
        const ChangeBatch outer;
        {
            const ChangeBatch inner;
            left.Set(1);
        }
        EXPECT_EQ(sum.Get(), 1);
        right.Set(2);
        EXPECT_THAT(seen, IsEmpty());
    }
    EXPECT_THAT(seen, ElementsAre(3));
}

TEST(DebugLogger, TracesWhatAComputationWatchesAndWhatOutdatesIt) {
    TraceLines trace;
    const auto person = Make<Person>();
    const auto partner = Make<Person>();
    person->SetPartner(partner);
    ObservableList<int> list;
    const Derived<qsizetype> count([&] { return list.Count(); });
    const ReadTracker tracker([] {});
    DebugLogger::EnableLogging("Quillmark.Derived", LoggingLevel::Verbose);
    // At Normal the tracker logs the change it receives but not what it attaches to, so Height
    // appears only in the last expected line.
    DebugLogger::EnableLogging(typeid(ReadTracker), LoggingLevel::Normal);

    person->PartnerName();
    count.Get();
    tracker.Track([&] { person->Height(); });
    partner->SetHeight(1);
    partner->SetName("Bo");
    list.Add(1);
    person->SetHeight(2);

    const QString type = FullTypeName(typeid(Person));
    const QString value = " of value '" + type + "'";
    EXPECT_THAT(trace.Take(),
                ElementsAre("Attaching changing event on value '" + type + "'",
                            "Adding property 'Partner' to changing event" + value,
                            "No add property 'Partner'" + value + ": is already added",
                            "Attaching changing event on value '" + type + "'",
                            "Adding property 'Name' to changing event" + value,
                            "Attaching changing event on collection '" + FullTypeName(typeid(list)) + "'",
                            "Event received on " + type + ": Property 'Name' changed",
                            "Event received on " + FullTypeName(typeid(list)) + ": Collection changed (Action: Add)",
                            "Event received on " + type + ": Property 'Height' changed"));
}

TEST(DebugLogger, NumbersAComputationAnewWhereAnEndedOneWas) {
    TraceLines trace;
    Observable<int> source;
    DebugLogger::EnableLogging("Quillmark.Derived", LoggingLevel::Verbose);
    // Both rounds build their object at the same address. Unless the number of the ended one is
    // forgotten, the second would silently take it over and only one would be announced.
    alignas(Derived<int>) std::byte storage[sizeof(Derived<int>)];
    for (int round = 0; round < 2; ++round) {
        auto* derived = new (storage) Derived<int>([&] { return source.Get(); });
        derived->Get();
        std::destroy_at(derived);
    }
    EXPECT_EQ(trace.Take().size(), 2);
    EXPECT_EQ(trace.Announced(), 2);
}

TEST(ReadTracker, CollectsOverCallsAndReportsTheFirstChangeOnly) {
    Observable<int> first, second;
    int changes = 0;
    const ReadTracker tracker([&] { ++changes; });
    Derived<int> outer([&] {
        int value = 0;
        // The read counts for the tracker and for the computation around it, so the change to
        // first also brings outer up to date.
        tracker.Track([&] { value = first.Get(); });
        return value;
    });
    outer.Get();
    tracker.Track([&] { second.Get(); });

    first.Set(1);
    second.Set(1);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(outer.Get(), 1);
}

TEST(ReadTracker, ReportsWhatTheTrackedCallItselfChangedAndComesToRest) {
    // A condition that counts the views, and then has one made whose constructor counts itself in.
    struct View {
        explicit View(Observable<int>& views) { views.Set(views.Get() + 1); }
    };
    Observable<int> views;
    const Derived<std::shared_ptr<View>> view([&] { return Make<View>(views); });
    int changes = 0;
    ReadTracker tracker([&] { ++changes; });
    // The call reads views as 0, and then the constructor raises it to 1. The change falls within
    // the tracked call, yet it must be reported, since the condition was computed from the old
    // count.
    tracker.Track([&] { views.Get(), view.Get(); });
    EXPECT_EQ(changes, 1);

    int reports = 0;
    std::function<void()> trackAgain;
    ReadTracker restless([&] { ++reports, trackAgain(); });
    // Each tracked call changes the value it has just read, and the report tracks again. Reporting
    // that nested change as well would never end, so one report is expected.
    trackAgain = [&] { restless.Track([&] { views.Set(views.Get() + 1); }); };
    trackAgain();
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Quillmark
