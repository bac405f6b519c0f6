/*
 * Checks the adapters that turn information items into what a page shows, and the view models of
 * the credits and of the HTML viewer, without the shell around them. The items' fixture puts a
 * recording owner and a recording viewer behind the adapters: a test sets `Choice`, runs a command
 * and reads what reached the one or the other. Services are set through scoped members for the
 * life of a fixture, since the view models look them up globally. The viewer's tests alone open a
 * window, whose theme supplies the style sheet.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "screens/about/credits/ThirdPartyLibrariesProvider.h"
#include "screens/about/credits/ThirdPartyLibrariesViewModel.h"
#include "screens/about/items/InfoItemAdapters.h"
#include "screens/html_viewer/HtmlViewerViewModel.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/culture/ScopedCulture.h"
#include "support/desktop/FakeLauncher.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// The page that owns the items: it records what they ask of it and answers the dialog with the option of `Choice`.
class RecordingOwner final : public IInfoItemOwner {
public:
    void NavigateTo(QUrl webPageUri) override { Navigated.append(std::move(webPageUri)); }
    // Looks for `Choice` among the options that were offered. An id that is not there, such as
    // `none`, gives `nullopt`, which stands for a dialog that ends without an answer.
    Task<std::optional<DialogOption>> DisplaySelectionDialogAsync(QString title, QList<DialogOption> options) override {
        Titles.append(title);
        for (const DialogOption& option : options) {
            if (option.Id == Choice)
                co_return option;
        }
        co_return std::nullopt;
    }

    // Has to be set before the command runs, because the dialog is answered at once.
    QString Choice;
    QStringList Titles;
    QList<QUrl> Navigated;
};

// Finishes without showing anything, so a command that awaits the viewer ends without a page to
// close.
class RecordingViewer final : public IHtmlViewerDialogProvider {
public:
    Task<> ShowHtmlViewerDialogAsync(QString content, QString caption) override {
        // Stored with the caption first, the reverse of the parameters' order, so expectations
        // name the pair as caption and content.
        Shown.append({caption, content});
        co_return;
    }

    QList<std::pair<QString, QString>> Shown;
};

struct OtherItem final : ApplicationInfoItemBase {};

class InfoItemsTest : public testing::Test {
protected:
    // The body runs after all members are set up, so `viewer` exists although it is declared
    // further down.
    InfoItemsTest() { repository.AddInstance<IHtmlViewerDialogProvider>(viewer); }

    // The adapter is given an owner and an item, but no viewer. It reaches the viewer through the
    // component provider, so the registration in the constructor has to come first.
    std::shared_ptr<ApplicationInfoLibraryItemAdapter> Library(QUrl page, QString licence) {
        return Make<ApplicationInfoLibraryItemAdapter>(
            owner,
            ApplicationInfoLibraryItem(u"SQLite"_s, u"© D. Richard Hipp"_s, std::move(page), std::move(licence)));
    }

    // The dialog's title is compared in English, as in `Browse to 'SQLite'`, so the culture is
    // fixed whatever the machine is set to.
    ScopedCulture culture{u"en-US"_s};
    RecordingOwner owner;
    std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
    ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

TEST_F(InfoItemsTest, EachKindOfItemGetsItsAdapterAndAnyOtherFails) {
    // Any object can stand for the view here, as the test just checks that the adapter gives back
    // the same pointer.
    const auto view = std::make_shared<QObject>();
    const QList<ApplicationInfoItemGroup> groups{
        {.Description = u"Device"_s,
         .InfoItems = {std::make_shared<ApplicationInfoKeyValueItem>(u"Model"_s, u"T-800"_s),
                       std::make_shared<ApplicationInfoLibraryItem>(u"Qt"_s, u"©"_s, QUrl(), u""_s)}},
        {.InfoItems = {std::make_shared<ApplicationInfoCustomViewItem>(view)}}};
    const auto adapters = InfoItemAdapters::GetGroups(owner, groups);
    ASSERT_EQ(adapters.size(), 2);
    EXPECT_TRUE(adapters[0]->HasDescription());
    EXPECT_FALSE(adapters[1]->HasDescription());
    const auto items = adapters[0]->InfoItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<ApplicationInfoKeyValueItemAdapter>(items[0])->Value(), "T-800");
    EXPECT_EQ(std::dynamic_pointer_cast<ApplicationInfoLibraryItemAdapter>(items[1])->Title(), "Qt");
    EXPECT_EQ(std::dynamic_pointer_cast<ApplicationInfoCustomViewItemAdapter>(adapters[1]->InfoItems()[0])->View(),
              view.get());

    // An unknown kind of item is an error and is not skipped, so a new kind needs an adapter
    // before a provider can return it.
    EXPECT_THROWS(InfoItemAdapters::GetObject(owner, std::make_shared<OtherItem>()), ArgumentException,
                  "No adapter defined for OtherItem!");
}

TEST_F(InfoItemsTest, ALibraryOffersWhatItHasAndRunsOnlyTheChosenOption) {
    const QUrl page(u"https://sqlite.org/"_s);
    // The rows cover the four combinations of having or lacking a project page and a licence. What
    // is missing drops out, and the order of the rest stays.
    const struct {
        QUrl Page;
        QString Licence;
        QStringList Options;
    } cases[] = {
        {page, u"<html>Public domain</html>"_s, {"visitProjectPage", "licence", "cancel"}},
        {{}, u"<html>Public domain</html>"_s, {"licence", "cancel"}},
        {page, u""_s, {"visitProjectPage", "cancel"}},
        {{}, u""_s, {"cancel"}},
    };
    for (const auto& [libraryPage, licence, expected] : cases) {
        const auto library = Library(libraryPage, licence);
        QStringList ids;
        for (const auto& option : library->InfoItemOptions())
            ids.append(option.Option.Id);
        EXPECT_EQ(ids, expected) << licence.toStdString();
        // Cancel is in every row, so there is something to choose from two options upwards:
        // `licence` and `cancel` make 2 and the command can run, `cancel` alone makes 1 and it
        // cannot.
        EXPECT_EQ(library->ShowNavigatePopupCommand()->CanExecute(), expected.size() > 1);
        EXPECT_TRUE(library->InfoItemOptions().last().Option.IsCancel);
    }

    const auto library = Library(page, u"<html>Public domain</html>"_s);
    // Neither choice opens anything, for different reasons: `cancel` is offered and does nothing,
    // while `none` is not offered and brings no option back. The two titles prove that the dialog
    // was asked both times.
    for (const QString& choice : {u"cancel"_s, u"none"_s}) {
        owner.Choice = choice;
        Await(library->ShowNavigatePopupCommand()->ExecuteAsync());
    }
    EXPECT_THAT(owner.Titles, ElementsAre("Browse to 'SQLite'", "Browse to 'SQLite'"));
    EXPECT_TRUE(owner.Navigated.isEmpty());
    EXPECT_TRUE(viewer->Shown.isEmpty());

    owner.Choice = u"licence"_s;
    Await(library->ShowNavigatePopupCommand()->ExecuteAsync());
    EXPECT_THAT(viewer->Shown, ElementsAre(std::pair<QString, QString>("SQLite", "<html>Public domain</html>")));
    owner.Choice = u"visitProjectPage"_s;
    Await(library->ShowNavigatePopupCommand()->ExecuteAsync());
    // The list holds the page once, so choosing the licence before did not navigate as well.
    EXPECT_THAT(owner.Navigated, ElementsAre(page));
}

TEST_F(InfoItemsTest, CreditsMadeWithoutArgumentsShowTheGroupsOfTheOneRegisteredProvider) {
    // Registered before the view model is made, because without arguments it fetches its provider
    // through the component provider.
    repository.AddInstance<IThirdPartyLibrariesProvider>(
        std::make_shared<ThirdPartyLibrariesProvider>(ThirdPartyLibrariesProvider::Config{
            .InfoItemGroups = {{.InfoItems = {std::make_shared<ApplicationInfoLibraryItem>(
                                    u"SQLite"_s, u"©"_s, QUrl(u"https://sqlite.org/"_s), QString())}}}}));
    const auto credits = Make<ThirdPartyLibrariesViewModel>();
    ASSERT_EQ(credits->InfoItemGroups().size(), 1);
    const auto items = credits->InfoItemGroups()[0]->InfoItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ApplicationInfoLibraryItemAdapter>(items[0])->Title(), "SQLite");
}

// Uses no fixture, so nothing sets the component provider. In a shared process it relies on the
// scoped services of earlier tests having been undone.
TEST(CreditsWithoutServicesTest, CannotBeMadeWithoutArgumentsOrAComponentProvider) {
    EXPECT_THROWS(Make<ThirdPartyLibrariesViewModel>(), InvalidOperationException,
                  "Service.ComponentProvider is not set! Make sure it is initialized in the Service class before it "
                  "is used.");
}

/// The viewer's style sheet comes from the theme of a real window.
class HtmlViewerTest : public testing::Test {
protected:
    // Members are set up in the order of declaration: `platform` takes the launcher and the
    // folder's path, so both have to stand above it.
    QTemporaryDir folder;
    TestWindow window;
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    ScopedService platform{Service::PlatformServices,
                           std::make_shared<PlatformServiceProvider>(launcher, folder.path())};
};

TEST_F(HtmlViewerTest, PutsTheHeadAtEachPlaceholderAndLeavesOtherTextsAloneButForATitle) {
    const QString& head = HtmlViewerViewModel::HtmlHead();
    EXPECT_THAT(head.toStdString(), testing::StartsWith("<style>"));
    EXPECT_THAT(head.toStdString(), testing::HasSubstr("</style><meta name='viewport' content='width=device-width' "
                                                       "initial-scale='1.0'"));
    const auto twice =
        Make<HtmlViewerViewModel>(u"<html><head>#htmlHeadContent#<style/></head>#htmlHeadContent#"_s, u"Licence"_s);
    // The title goes in once, right after the `<head>` tag, while the head takes the place of both
    // placeholders, even the one behind `</head>`.
    EXPECT_EQ(twice->Content(), "<html><head><title>Licence</title>" + head + "<style/></head>" + head);
    EXPECT_EQ(twice->Source().Html, twice->Content());
    // With neither a placeholder nor a caption the text passes through unchanged.
    EXPECT_EQ(Make<HtmlViewerViewModel>(u"<p>Plain</p>"_s, QString())->Content(), "<p>Plain</p>");
}

// A screen reader names a document by its title, which the viewer's texts lack.
TEST_F(HtmlViewerTest, TitlesADocumentWithoutATitleByItsCaption) {
    // The title goes after `<head>`, failing that after the `<html>` tag with its attributes, and
    // failing that at the very start. Tags are matched whatever their case, so `<TITLE>` counts as
    // a title of its own and is kept. The caption is escaped: `&` becomes `&amp;` and `<` becomes
    // `&lt;`, or it could be read as markup.
    const struct {
        QString Html, Caption, Shown;
    } cases[] = {
        {u"<html><head><style></style></head><body>Text"_s, u"Privacy Policy"_s,
         u"<html><head><title>Privacy Policy</title><style></style></head><body>Text"_s},
        {u"<!DOCTYPE html>\n<HTML lang=en><p>Text"_s, u"Terms & <Conditions>"_s,
         u"<!DOCTYPE html>\n<HTML lang=en><title>Terms &amp; &lt;Conditions&gt;</title><p>Text"_s},
        {u"<p>Text"_s, u"Zint"_s, u"<title>Zint</title><p>Text"_s},
        {u"<head><TITLE>Own</TITLE></head><p>Text"_s, u"Zint"_s, u"<head><TITLE>Own</TITLE></head><p>Text"_s},
        {u"<p>Text"_s, QString(), u"<p>Text"_s},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Make<HtmlViewerViewModel>(each.Html, each.Caption)->Content(), each.Shown) << each.Html.toStdString();
}

TEST_F(HtmlViewerTest, HandsTelephoneMessageMailAndMapLinksToTheDesktopAndKeepsTheRest) {
    const auto viewer = Make<HtmlViewerViewModel>(u"<p/>"_s, u"Policy"_s);
    // True means that the viewer takes the link away from the web view; false lets the web view
    // load it. `SMS:` in capitals checks that the case of the scheme does not matter.
    const std::pair<const char*, bool> cases[] = {
        {"tel:+4930123", true},    {"SMS:+4930123", true},           {"mailto:privacy@example.com", true},
        {"geo:52.52,13.40", true}, {"https://example.com/a", false}, {"about:blank", false},
    };
    for (const auto& [address, handled] : cases)
        EXPECT_EQ(viewer->shouldOverrideUrlLoading(QUrl(address)), handled) << address;
    // The launcher gets the addresses some time after the calls return, hence the wait. Four of
    // the six rows are handed over, in the order of the table, so index 2 is the mail address
    // after `tel` and `SMS`.
    WaitUntil([&] { return launcher->Opened.size() == 4; });
    EXPECT_EQ(launcher->Opened.value(2), QUrl("mailto:privacy@example.com"));
}

} // namespace
} // namespace Korvid
