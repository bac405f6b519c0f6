/*
 * Checks how SearchPageModel turns search terms and answers into tabs, sections, slots, hints and
 * a count of running searches. The controlled manager records each search and leaves the answer to
 * the test, which so decides when and in which order runs end. Search drives one whole round, from
 * StartSearch through the answer to an idle model, while the tests on cancellation and failure
 * take these steps singly. Tab, Section, Slot and Shown then read the outcome from the model. Fake
 * view services replace the real ones for the life of each test.
 */
#include "ui/pages/kinds/search/SearchPageModel.h"

#include "foundation/texts/Texts.h"
#include "foundation/utilities/BoxingExtension.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "ui/elements/placeholder/PlaceholderElementModel.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/kinds/search/SearchPageTest.h"
#include "ui/pages/kinds/search/SearchResultSlot.h"
#include "ui/pages/segments/sections/SearchResultSectionModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class SearchPageModelTest : public ::testing::Test {
protected:
    std::shared_ptr<SearchPageModel> MakeModel() { return Make<SearchPageModel>(element, manager, nullptr); }

    /// Starts a search and answers it.
    void Search(const QString& term, const QList<std::tuple<QString, QString, double>>& results = {}) {
        model->StartSearch(term);
        // A term below the minimum length does not reach the manager, so waiting for it there
        // would not end: "ab" goes straight to the wait for an idle model, "fil" is answered
        // first.
        if (term.size() >= SearchPageModel::MinimumTermLength) {
            // The search arrives at the manager some time after StartSearch, and it is known here
            // by its term alone. Two rounds in a row therefore need different terms, or the wait
            // would accept the earlier search and answer that one.
            WaitUntil([&] { return !manager->searches.empty() && manager->searches.back().Term.Term == term; });
            manager->Answer(manager->searches.size() - 1, results);
        }
        WaitUntil([&] { return model->ProgressQueue() == 0; });
    }

    // Gives null for an id without a tab; ask for the default tab only while a result lies in it.
    std::shared_ptr<ITabModel> Tab(const QString& id) const {
        for (const auto& tab : model->Tabs())
            if (tab->Id() == id)
                return tab;
        return nullptr;
    }

    QStringList TabIds() const {
        QStringList ids;
        for (const auto& tab : model->Tabs())
            ids.append(tab->Id());
        return ids;
    }

    static std::shared_ptr<SearchResultSectionModel> Section(const std::shared_ptr<ITabModel>& tab) {
        return std::dynamic_pointer_cast<SearchResultSectionModel>(tab->Sections().at(0));
    }

    static std::shared_ptr<SearchResultSlot> Slot(const std::shared_ptr<ITabModel>& tab, qsizetype index) {
        return std::dynamic_pointer_cast<SearchResultSlot>(tab->CustomModels().at(index));
    }

    /// The uids of a tab's results, or the texts of its hints.
    static QStringList Shown(const std::shared_ptr<ITabModel>& tab) {
        QStringList shown;
        for (const auto& slot : tab->CustomModels()) {
            // A hint fills a slot just as a result does, and is told apart by its current model
            // being a placeholder. A search without hits thus gives two texts, and a hit "a" gives
            // its uid.
            const auto result = std::dynamic_pointer_cast<SearchResultSlot>(slot)->Result();
            const auto hint = std::dynamic_pointer_cast<PlaceholderElementModel>(result->CurrentModel());
            shown.append(hint ? hint->Description() : result->BusinessObjectUid());
        }
        return shown;
    }

    // The services come first, so they are in place when the last member, the model, is made from
    // the element and the manager. The model is also the first to be destroyed.
    const ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    const std::shared_ptr<FakeSearchInputElement> element = std::make_shared<FakeSearchInputElement>();
    const std::shared_ptr<ControlledSearchManager> manager = std::make_shared<ControlledSearchManager>();
    std::shared_ptr<SearchPageModel> model = MakeModel();
};

TEST_F(SearchPageModelTest, OpensWithTheHintInEveryNamedTabAndNoDefaultTab) {
    EXPECT_EQ(TabIds(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(Shown(Tab(u"A"_s)), QStringList{element->PageHint()});
    EXPECT_EQ(Tab(u"A"_s)->Caption(), u"Orders "_s + ToBoxing(0));
    // The section is hidden while the tab holds a hint, yet its texts already carry the count 0.
    EXPECT_FALSE(Section(Tab(u"A"_s))->IsVisible());
    EXPECT_EQ(Section(Tab(u"B"_s))->SummaryText(), ToBoxing(0) + u" customers"_s);
    EXPECT_TRUE(model->AutoFocusSearchEntry());
    EXPECT_FALSE(model->FooterModel()->ContextActionModel());
    EXPECT_EQ(model->PageType(), u"searchPage"_s);
}

TEST_F(SearchPageModelTest, ShowsResultsPerCategoryWithBoxedCountsInTheirOrder) {
    // Each tuple is category, uid and the number to sort by. The answer lists c, b and a with 2, 1
    // and 1; shown are a, b and c, so the lower number comes first and the tie between b and a
    // does not keep the order of arrival.
    Search(u"fil"_s, {{u"A"_s, u"c"_s, 2}, {u"A"_s, u"b"_s, 1}, {u"A"_s, u"a"_s, 1}, {u"Z"_s, u"z"_s, 0}});

    EXPECT_EQ(Shown(Tab(u"A"_s)), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_TRUE(Section(Tab(u"A"_s))->IsVisible());
    EXPECT_EQ(Section(Tab(u"A"_s))->Caption(), u"Orders "_s + ToBoxing(3));
    EXPECT_EQ(Section(Tab(u"A"_s))->SummaryText(), ToBoxing(3) + u" orders"_s);
    // The tab counts as its section header does, also where nothing was found.
    EXPECT_EQ(Tab(u"A"_s)->Caption(), u"Orders "_s + ToBoxing(3));
    EXPECT_EQ(Tab(u"B"_s)->Caption(), u"Customers "_s + ToBoxing(0));
    // A category without results says so and hides its section.
    EXPECT_EQ(Shown(Tab(u"B"_s)), (QStringList{element->PageNothingFoundHint(), element->PageHint()}));
    EXPECT_FALSE(Section(Tab(u"B"_s))->IsVisible());
    // A category that the element does not name lands in the default tab, which comes last.
    EXPECT_EQ(TabIds(), (QStringList{u"A"_s, u"B"_s, u"Default"_s}));
    EXPECT_EQ(Shown(Tab(u"Default"_s)), QStringList{u"z"_s});
    EXPECT_FALSE(model->HasResultError());

    Search(u"file"_s, {{u"A"_s, u"a"_s, 1}});
    EXPECT_EQ(TabIds(), (QStringList{u"A"_s, u"B"_s}));
}

TEST_F(SearchPageModelTest, BoxesTwoDigitCountsInBrackets) {
    QList<std::tuple<QString, QString, double>> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append({u"B"_s, QString::number(i), 0});
    Search(u"fil"_s, twelve);
    EXPECT_EQ(Section(Tab(u"B"_s))->SummaryText(), ToBoxing(12) + u" customers"_s);
    EXPECT_EQ(ToBoxing(12).size(), 4);
}

TEST_F(SearchPageModelTest, ReusesUpToTwentySlotsOfShownResultsButNoHint) {
    QList<std::tuple<QString, QString, double>> ten, twentyFive;
    // Ten uids go from 00 to 09 and the others from 10 to 24; the join below makes 25 in a row.
    // Two digits with a leading zero let the text order match the number order, as all have the
    // same sort number.
    for (int i = 0; i < 25; ++i)
        (i < 10 ? ten : twentyFive).append({u"A"_s, u"%1"_s.arg(i, 2, 10, QChar(u'0')), 0});
    twentyFive = ten + twentyFive;

    Search(u"fil"_s, ten);
    const auto first = Slot(Tab(u"A"_s), 0);
    const auto tenth = Slot(Tab(u"A"_s), 9);
    Search(u"film"_s, twentyFive);
    ASSERT_EQ(Tab(u"A"_s)->CustomModels().size(), 25);
    EXPECT_EQ(Slot(Tab(u"A"_s), 0), first);
    EXPECT_EQ(Slot(Tab(u"A"_s), 9), tenth);
    EXPECT_EQ(Shown(Tab(u"A"_s)).first(3), (QStringList{u"00"_s, u"01"_s, u"02"_s}));

    // The empty term puts hints in place of the results, so the next search starts from new slots.
    // The test still holds the first slot, so a new one cannot lie at its address and pass for it.
    Search(u""_s);
    Search(u"fil"_s, ten);
    EXPECT_NE(Slot(Tab(u"A"_s), 0), first);
}

TEST_F(SearchPageModelTest, ResetsForEmptyAndShortTerms) {
    // The Z result opens the default tab, so that the short terms have it to remove.
    Search(u"fil"_s, {{u"A"_s, u"a"_s, 1}, {u"Z"_s, u"z"_s, 0}});

    for (const QString& term : {u"ab"_s, u"a "_s}) {
        Search(term);
        SCOPED_TRACE(term.toStdString());
        EXPECT_EQ(Shown(Tab(u"A"_s)), QStringList{Texts::General(u"SearchCharatersTooFew"_s)});
        EXPECT_EQ(Slot(Tab(u"B"_s), 0)->Id(), u"charactersTooFew"_s);
        EXPECT_FALSE(Section(Tab(u"A"_s))->IsVisible());
        EXPECT_EQ(Section(Tab(u"A"_s))->SummaryText(), ToBoxing(0) + u" orders"_s);
        EXPECT_EQ(Tab(u"A"_s)->Caption(), u"Orders "_s + ToBoxing(0));
        EXPECT_EQ(TabIds(), (QStringList{u"A"_s, u"B"_s}));
    }
    EXPECT_EQ(manager->searches.size(), 1u);

    // "a b" is long enough, whatever its words.
    Search(u"a b"_s, {{u"A"_s, u"a"_s, 1}});
    EXPECT_EQ(manager->searches.size(), 2u);

    // An empty term shows the same hint object each time.
    Search(u""_s);
    const auto hint = Slot(Tab(u"A"_s), 0)->Result();
    EXPECT_EQ(Shown(Tab(u"A"_s)), QStringList{element->PageHint()});
    Search(u""_s);
    EXPECT_EQ(Slot(Tab(u"A"_s), 0)->Result(), hint);
}

TEST_F(SearchPageModelTest, ReportsResultsWithErrorsAndClearsTheFlagOnReset) {
    model->StartSearch(u"fil"_s);
    WaitUntil([&] { return manager->searches.size() == 1; });
    // The last argument marks the answer as having errors; its result is shown all the same.
    manager->Answer(0, {{u"A"_s, u"a"_s, 1}}, true);
    WaitUntil([&] { return model->ProgressQueue() == 0; });
    EXPECT_TRUE(model->HasResultError());
    EXPECT_EQ(Shown(Tab(u"A"_s)), QStringList{u"a"_s});

    Search(u"f"_s);
    EXPECT_FALSE(model->HasResultError());
}

TEST_F(SearchPageModelTest, StaysBusyUntilEveryRunHasEndedAndThenIdles) {
    model->StartSearch(u"fil"_s);
    model->StartSearch(u"film"_s);
    // StartSearch counts a run before it returns, so both count at once.
    EXPECT_EQ(model->ProgressQueue(), 2);
    WaitUntil([&] { return manager->searches.size() == 2; });
    // The first run was cancelled, and its answer no longer counts.
    WaitUntil([&] { return model->ProgressQueue() == 1; });
    EXPECT_TRUE(model->IsInProgress());
    // An answer to the cancelled run comes first and must leave no trace, as that run has already
    // ended.
    manager->Answer(0, {{u"A"_s, u"stale"_s, 1}});
    manager->Answer(1, {{u"A"_s, u"fresh"_s, 1}});
    WaitUntil([&] { return model->ProgressQueue() == 0; });
    EXPECT_FALSE(model->IsInProgress());
    EXPECT_EQ(Shown(Tab(u"A"_s)), QStringList{u"fresh"_s});

    // A stop while nothing runs changes nothing; a failing run still ends its count.
    model->StopSearch();
    EXPECT_FALSE(model->IsInProgress());
    const LogCapture log(LogLevel::Warn);
    model->StartSearch(u"boom"_s);
    WaitUntil([&] { return manager->searches.size() == 3; });
    manager->searches[2].Done.SetException(std::make_exception_ptr(Exception(u"disk gone"_s)));
    WaitUntil([&] { return model->ProgressQueue() == 0; });
    EXPECT_FALSE(model->IsInProgress());
    const auto fake = std::dynamic_pointer_cast<FakeViewServices>(Service::ViewServices.Get());
    EXPECT_EQ(fake->ErrorPages, QStringList{u"|disk gone"_s});
    EXPECT_EQ(log.Text(), "") << "the error page logs the failure, once";
}

TEST_F(SearchPageModelTest, SetsTheCountNeverBelowZeroAndLogsEachReplacedToken) {
    struct Case {
        int set, count;
        bool busy;
    };
    // The value replaces the count: 0 after 1 gives 0, where adding would leave 1. A negative
    // value such as -3 becomes 0.
    for (const Case& c : {Case{2, 2, true}, Case{-3, 0, false}, Case{1, 1, true}, Case{0, 0, false}}) {
        model->SetProgressQueue(c.set);
        EXPECT_EQ(model->ProgressQueue(), c.count) << c.set;
        EXPECT_EQ(model->IsInProgress(), c.busy) << c.set;
    }
    // Each stop cancels the token of the moment, in the log, and registers the next.
    const LogCapture log(LogLevel::Trace);
    model->StopSearch();
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"CancellationToken with identifier: 'SearchPageModel' was cancelled."_s))
        << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"identifier: 'SearchPageModel' was registered"_s)) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Trace, u"Cancellation triggered:"_s)) << log.Text();
    EXPECT_FALSE(model->IsInProgress());
}

TEST_F(SearchPageModelTest, AResetAfterACancelledRunIsNotOverwrittenByItsLateAnswer) {
    // The cancelled run now stays open until it is answered. The count of 1 below is that run, so
    // the stale answer arrives after the reset.
    manager->answersAfterCancellation = true;
    model->StartSearch(u"fil"_s);
    WaitUntil([&] { return manager->searches.size() == 1; });
    model->StartSearch(u""_s);
    WaitUntil([&] { return model->ProgressQueue() == 1; });
    manager->Answer(0, {{u"A"_s, u"stale"_s, 1}});
    WaitUntil([&] { return model->ProgressQueue() == 0; });
    EXPECT_EQ(Shown(Tab(u"A"_s)), QStringList{element->PageHint()});
    EXPECT_FALSE(Section(Tab(u"A"_s))->IsVisible());
}

TEST_F(SearchPageModelTest, PassesTheElementsRestrictionAndRefusesScriptUpdatesAndAStyle) {
    element->options =
        SearchInputElementOptions{.RestrictToBusinessObjects = QStringList{u"Order"_s}, .AutoFocusSearchEntry = false};
    // The fixture's model was made before the options changed, so a new one takes its place.
    model = MakeModel();
    EXPECT_FALSE(model->AutoFocusSearchEntry());
    Search(u"fil"_s);
    EXPECT_EQ(manager->searches.back().Term.Options.RestrictToBusinessObjects, QStringList{u"Order"_s});
    // The exception comes from the call itself, since the returned task is not awaited.
    EXPECT_THROW((void)model->UpdateAsync(nullptr, {}), NotSupportedException);
    EXPECT_THROW((void)model->ElementStyle(), NotSupportedException);
    EXPECT_THROW(model->SetCustomPageModel(nullptr), NotSupportedException);
}

} // namespace
} // namespace Korvid
