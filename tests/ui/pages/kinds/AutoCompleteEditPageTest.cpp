#include "devhub/seed/Vocabulary.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/pages/kinds/EditPageTest.h"

namespace Korvid {
namespace {

/// The page's views, with the real dropdowns.
class DropdownPageViews : public MenuPageViews {
public:
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                           QQuickItem* anchor,
                                                           DropdownClosingCallback closingCallback) override {
        return dropdowns_.ShowMenuItemsAsync(std::move(content), anchor, std::move(closingCallback));
    }

private:
    DropdownMenuProvider dropdowns_;
};

/// Adding a part to an order: the demo's 24 spare parts in an auto-complete dropdown that depends on the site, on an
/// edit page in the real window, over its overlay. `loads` counts the calls of `getOptionsAsync`, `committed` holds
/// "id/source" of each commit of the part.
class AutoCompleteEditPageTest : public EditPageTest {
protected:
    explicit AutoCompleteEditPageTest(const TestWindowOptions& options = {}) : EditPageTest(options) {
        Service::ViewServices.Reset();
        Service::ViewServices.Set(views);
        QStringList parts;
        int number = 0;
        for (const auto& part : DevHub::Vocabulary::SpareParts)
            parts.append(u"{ id: 'part%1', caption: '%2', value: 'P%1', description: '%3' }"_s.arg(++number).arg(
                QString::fromUtf8(part.Name.data(), part.Name.size()),
                QString::fromUtf8(part.Group.data(), part.Group.size())));
        data.Js.Load(
            u"var loads = 0, committed = []; function record(value, source) { committed.push(value.id + '/' + source); }\nvar parts = ["_s +
            parts.join(u", "_s) + uR"(];
            function addPart() {
                return { type: 'editPage', props: { id: 'addPart', title: 'Add a part', mode: 'add',
                                                     saveAsync: async values => {} },
                    children: [{ type: 'tab', props: { id: 'part', caption: 'Part' }, children: [
                        { type: 'textEdit', id: 'site', props: { caption: 'Site' } },
                        { type: 'autoCompleteDropdownEdit', id: 'part', props: { caption: 'Part', dependsOn: ['site'],
                          getOptionsAsync: async () => { loads++; return parts; }, valueCommitted: record } }] }] };
            })"_s);
    }

    void Show() {
        host = OpenPage(u"addPart"_s);
        const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        root = window.ShowQml(R"(import Tambrel.Pages
            Item {
                id: root
                property QtObject page
                property QtObject overlay
                ViewHost { anchors.fill: parent; viewModel: root.page }
                ViewHost { anchors.fill: parent; viewModel: root.overlay }
            })",
                              {{u"page"_s, QVariant::fromValue<QObject*>(page.get())}});
        shown = page;
        page->NotifyGetVisible();
        overlays = stack->OverlayChanged.Subscribe([this](const std::shared_ptr<ObservableObject>& view) {
            root->setProperty("overlay", QVariant::fromValue<QObject*>(view.get()));
        });
        window.Find(u"autoCompleteEdit"_s);
        WaitUntil([&] { return Count(u"loads"_s) == 1 && !window.IsShown(u"dropdownMenuItems"_s); });
    }

    /// Once the part's caption has moved onto its frame's line.
    bool CaptionIsOnTheLine() {
        QQuickItem* frame = window.Find(u"editBorder"_s, window.Find(u"autoCompleteDropdownEdit:part"_s));
        for (QQuickItem* item : frame->childItems())
            if (const QVariant progress = item->property("labelAnimationProgress"); progress.isValid())
                return progress.toReal() == 0;
        return false;
    }

    QStringList Rows() {
        QStringList captions;
        for (QQuickItem* row : window.FindAll(u"text"_s, window.Find(u"dropdownMenuItems"_s)))
            captions.append(row->property("text").toString());
        return captions;
    }

    std::shared_ptr<DropdownPageViews> views = std::make_shared<DropdownPageViews>();
    QQuickItem* root = nullptr;
    std::shared_ptr<CustomPage> shown;
    Subscription overlays;
};

TEST_F(AutoCompleteEditPageTest, FindsThePartsByTypedTextAndReloadsOnceWhenTheSiteCommits) {
    Show();
    window.Click(u"autoCompleteEdit"_s);
    window.Type(u"filt"_s);
    WaitUntil([&] { return Rows().size() == 4; });
    EXPECT_EQ(Rows(), (QStringList{u"Pleated filter, 20 × 25 in"_s, u"Intake filter"_s, u"Water filter cartridge"_s,
                                   u"Fuel filter"_s}));
    EXPECT_TRUE(window.TextsIn(u"showAll"_s).contains(u"View More (5)"_s));
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-page"_s, [&] { window.Settle(); });

    window.ReplaceText(u"autoCompleteEdit"_s, u"fuel FILTER"_s);
    WaitUntil([&] { return window.TextOf(u"selectedOptionId"_s) == u"part20"_s; });
    EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Fuel filter"_s);
    EXPECT_EQ(Count(u"loads"_s), 1) << "typing never asks the script";

    window.Click(u"textEdit"_s);
    WaitUntil([&] { return data.Js.Eval(u"committed.length"_s).AsInt32() == 1; });
    EXPECT_EQ(data.Js.Eval(u"committed.join()"_s), Value(u"part20/user"_s));
    window.Type(u"North"_s);
    window.PressKey(Qt::Key_Tab);
    WaitUntil([&] { return Count(u"loads"_s) == 2; });
    RunQueuedWork();
    EXPECT_EQ(Count(u"loads"_s), 2);
    EXPECT_EQ(window.TextOf(u"selectedOptionId"_s), u"part20"_s) << "the reloaded list still has it";
}

/// The same page on a phone.
class AutoCompleteEditPagePhoneTest : public AutoCompleteEditPageTest {
protected:
    AutoCompleteEditPagePhoneTest() : AutoCompleteEditPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(AutoCompleteEditPagePhoneTest, ATapOnASuggestionTakesItAndLeavingCommitsIt) {
    Show();
    window.Click(u"autoCompleteEdit"_s);
    window.Type(u"belt"_s);
    WaitUntil([&] { return Rows() == QStringList{u"Fan belt"_s}; });
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-page-phone"_s, [&] { window.Settle(); });
    window.Click(u"part23"_s);
    WaitUntil([&] { return data.Js.Eval(u"committed.join()"_s) == Value(u"part23/user"_s); });
    EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));
}

} // namespace
} // namespace Korvid
