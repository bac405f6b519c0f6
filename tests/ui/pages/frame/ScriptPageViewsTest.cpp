/*
 * Checks what ScriptPageViews hands to the navigation when a page fails, be it that its host
 * cannot be created, that its view cannot be built, or that the navigation itself reports an
 * error. Each test asks for a view, takes the ErrorPageViewModel out of the view's content and
 * reads its texts. For the failure between host and view, a page kind is added to PageKindRegistry
 * whose model is built normally and whose view model throws. After that failure a save must still
 * commit, which shows that no editing session was left open.
 */
#include "ui/pages/frame/factory/ScriptPageViews.h"

#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/views/INavigationView.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"

namespace Korvid {
namespace {

/// A kind whose view cannot be built.
class UnshowablePageModel : public NotePageModel {
public:
    using NotePageModel::NotePageModel;
    // Must stay equal to the key given to AddKind below and to the type that the generator of the
    // session test returns.
    QString PageType() const override { return u"unshowablePage"_s; }
};

// The comma expression runs both registrations for their effect and ends in true, so that a
// constant of namespace scope can carry them. It stands above the tests, so the kind is added
// before they are registered.
[[maybe_unused]] static const bool UnshowableKindAdded =
    (PageKindRegistry::AddKind(
         u"unshowablePage"_s,
         {.Create = [](const JsObjectPtr& structure, const NavigationUri& uri) -> std::shared_ptr<IBasePageModel> {
              return Make<UnshowablePageModel>(*structure, uri);
          },
          .Is =
              [](const IBasePageModel& model) { return dynamic_cast<const UnshowablePageModel*>(&model) != nullptr; }}),
     PageKindRegistry::AddViewModel(typeid(UnshowablePageModel),
                                    [](const auto&, const auto&) -> std::shared_ptr<ObservableObject> {
                                        // Thrown from the view model's factory and not from
                                        // Create, so the model exists by then. The text comes back
                                        // as the description of the error page.
                                        throw InvalidOperationException(u"The view of the visit is missing."_s);
                                    }),
     true);

class ScriptPageViewsTest : public PageHostTest {
protected:
    // Null when the view shows anything but an error page, so a test asserts on the result before
    // it reads from it.
    std::shared_ptr<ErrorPageViewModel> ErrorPageOf(const std::shared_ptr<INavigationView>& view) {
        return std::dynamic_pointer_cast<ErrorPageViewModel>(view->Content());
    }

    // The data comes from the base class and is therefore constructed before this member and
    // destroyed after it.
    ScriptPageViews views{[] { return nullptr; }, data.Manager(), nullptr};
};

TEST_F(ScriptPageViewsTest, APageWhoseHostCannotBeCreatedGivesTheErrorPageWithTheFailure) {
    // The number 7 stands where a text or null is required, and that alone fails the page: the
    // description names the option, not the null that the generator would give.
    const auto view =
        Await(views.GetViewAsync(PageUri({}, {{u"elementId"_s, 7}}), Describe({.Generator = u"(() => null)"_s})));
    const auto error = ErrorPageOf(view);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Title(), "Page");
    EXPECT_EQ(error->Description(), "The option 'elementId' must be a text or null.");
    // The failure's message went into the description here, so nothing is left for the code.
    EXPECT_EQ(error->Code(), "");
    EXPECT_EQ(view->NavigationLevel(), "errorPage:");
    // It stands in for a page of any kind, with nothing of its own in tabs, header or footer.
    const auto& model = *error->ErrorModel();
    EXPECT_EQ(model.PageType(), "errorPage");
    EXPECT_EQ(model.ElementStyle(), ElementStyle::Plain);
    EXPECT_EQ(model.PageLayout(), PageLayout::Boxed);
    EXPECT_TRUE(model.AreTabsSwipeable());
    EXPECT_TRUE(model.Tabs().isEmpty());
    EXPECT_EQ(model.HeaderModel(), nullptr);
}

// The page's host exists, with its editing session open, when its view fails: the session must not outlive it.
TEST_F(ScriptPageViewsTest, APageWhoseViewCannotBeBuiltDiscardsItsSessionSoThatLaterSavesCommit) {
    const auto view = Await(views.GetViewAsync(
        PageUri({}), Describe({.Generator = u"(() => ({ type: 'unshowablePage', props: {}, children: [] }))"_s,
                               .Options = u"({ transientSession: { id: 'visit' } })"_s})));
    const auto error = ErrorPageOf(view);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Description(), "The view of the visit is missing.");
    // No value means that no transient session is left open.
    EXPECT_FALSE(Await(data->GetTransientSessionsArrayAsync()).has_value());
    // In a session left open this change would stay pending. Committed, it is listed as operation,
    // table, id and column: "update Order o1 Subject".
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Saved' })"_s);
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

TEST_F(ScriptPageViewsTest, TheErrorPageOfANavigationDescribesWithItsTextsAndTheGeneralOnesForWhatIsMissing) {
    const auto error = std::make_exception_ptr(Exception(u"Gone."_s));
    // The first two texts are joined by a line break into the description and the third becomes
    // the code. The exception's own message shows in the callstack only.
    auto shown = ErrorPageOf(Await(views.GetErrorPageAsync(u"No order"_s, u"It was deleted."_s, u"E17"_s, error)));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Title(), "An Error Occurred");
    EXPECT_EQ(shown->Description(), "No order\nIt was deleted.");
    EXPECT_EQ(shown->Code(), "E17");
    EXPECT_TRUE(shown->Callstack().contains("Gone.")) << shown->Callstack();

    shown = ErrorPageOf(Await(views.GetErrorPageAsync({}, std::nullopt, std::nullopt, nullptr)));
    EXPECT_EQ(shown->Title(), "An Error Occurred");
    EXPECT_EQ(shown->Description(), "We're sorry, but this didn't work");
    EXPECT_EQ(shown->Callstack(), "<stack trace unavailable>");
}

// The navigation hands a failure to the error page on show when it shows one already; each failure shows its own text.
TEST_F(ScriptPageViewsTest, AnErrorPageOnShowTakesTheTextsOfTheNextFailureAndOnlyOfOne) {
    // Packs an exception into a target of the error page, the form in which SetNavigationParameter
    // receives a failure below.
    const auto failure = [](const QString& message) {
        NavigationUriBuilder builder(NavigationPageType::ErrorPage);
        NavigationUriCustomizingError::SetException(builder, std::make_exception_ptr(Exception(message)));
        return builder.Create();
    };
    // With an exception but no texts, the exception's message becomes the code, so "First." is
    // looked for there.
    const auto view = Await(views.GetErrorPageAsync({}, std::nullopt, std::nullopt,
                                                    NavigationUriCustomizingError::GetException(failure("First."))));
    const auto shown = ErrorPageOf(view);
    ASSERT_EQ(shown->Code(), "First.");
    int reported = 0;
    // Connected only after the first failure is shown, so the count covers the changes from here
    // on.
    QObject::connect(shown.get(), &ErrorPageViewModel::ErrorDictChanged, [&] { ++reported; });

    // The view and its view model stay the same objects; only the texts that they carry are
    // replaced.
    view->SetNavigationParameter(failure("Second."));
    EXPECT_EQ(shown->Code(), "Second.");
    EXPECT_EQ(shown->ErrorDict().value(u"Code"_s), "Second.");
    EXPECT_TRUE(shown->Callstack().contains("Second.")) << shown->Callstack();
    // One signal covers the whole set of texts, and they are already in place when the test reads
    // them.
    EXPECT_EQ(reported, 1);

    // The target of a page names no failure.
    view->SetNavigationParameter(PageUri({}));
    EXPECT_EQ(shown->Code(), "Second.");
}

} // namespace
} // namespace Korvid
