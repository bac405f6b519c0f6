/*
 * Puts one element of each status kind on a single page, in a desktop and in a phone window, and
 * checks that all are shown and that taps run the right script action. Each entry of Page is an id
 * and the props of one element; KeywordOf supplies the element type, and the two together become a
 * script definition, a slot and a view-model. The script actions push a name to runs, which the
 * test reads back through Runs after each tap. Taps are counted from the start of the test, so the
 * order of the clicks matters.
 */
#include "ui/elements/FieldElementsTest.h"

namespace Korvid {
namespace {

/// A site visit's briefing, as a package would put it on one page: rules of each kind, the needed skills, a small
/// table, the people on site and two notes for the technician.
const char* const Page[][2] = {
    {"marker", "{ type: 'marker', middle: { caption: 'Before you go', icon: 'stock-Information' } }"},
    {"skills", "{ title: 'Skills', description: 'Needed on this site.', tags: [{ id: 'gas', caption: 'Gas', "
               "colorStyle: 'positive' }, { id: 'ladder', caption: 'Ladder' }, { id: 'roof', caption: 'Roof access', "
               "colorStyle: 'attention' }] }"},
    {"suggested", "{ type: 'markerSuggestion', left: { caption: 'Suggested', icon: 'stock-Star' }, middle: { "
                  "caption: 'Also check the drain' } }"},
    {"info", "{ type: 'info', left: { caption: 'Readings' } }"},
    {"readings", "{ title: 'Last readings', tables: [{ id: 'r', columns: [{ caption: 'Meter', width: 12 }, { caption: "
                 "'Value', width: 8, "
                 "textAlignment: 'right' }], rows: [{ values: ['Pressure', '2.1 bar'] }, { values: ['Flow', "
                 "'14 l/min'] }] }] }"},
    {"error", "{ type: 'error', middle: { caption: 'Known faults' } }"},
    {"gate", "{ title: 'Gate code', icon: 'stock-Lock', colorStyle: 'attention', description: [{ text: 'Show the "
             "code', actionAsync: () => { runs.push('gate') } }] }"},
    {"line", "{ type: 'line' }"},
    {"own", "{ type: 'custom', middle: { caption: 'Office notes' } }"},
    {"team", "{ title: 'On site', contacts: [{ id: 'ada', avatar: 'Ada Lovelace', caption: 'Ada Lovelace', "
             "description: 'Site manager' }] }"},
    {"links", "{ title: 'Before you leave', colorStyle: 'brand', fullColor: true, description: [{ text: 'Call the "
              "office', actionAsync: () => { runs.push('office') } }, ' or ', { text: 'send the report', "
              "actionAsync: () => { runs.push('report') } }] }"},
};

// Every id that is not named here counts as a divider, as marker, suggested, info, error, line and
// own do. A new entry of Page with another element type needs its id added, or its props would go
// to a divider.
QString KeywordOf(const QString& id) {
    if (id == u"skills")
        return u"tagElement"_s;
    if (id == u"readings")
        return u"tableElement"_s;
    if (id == u"team")
        return u"contactListElement"_s;
    if (id == u"gate" || id == u"links")
        return u"notificationElement"_s;
    return u"dividerElement"_s;
}

class StatusElementsPageTest : public FieldElementsTest, public testing::WithParamInterface<WindowForm> {
protected:
    // GetParam is static and is set before the fixture is built, so it can be used here although
    // the base that offers it is constructed after FieldElementsTest.
    StatusElementsPageTest() : FieldElementsTest(GetParam().Window) {}
};

TEST_P(StatusElementsPageTest, ShowsEveryKindOnOnePageAndRunsEachActionOncePerTap) {
    QList<std::shared_ptr<ObservableObject>> shown;
    for (const auto& [id, props] : Page) {
        const QString keyword = KeywordOf(QString::fromUtf8(id));
        // The qualified name picks the overload that takes a definition; the SlotOf of
        // FieldElementsTest, which looks up an id, would hide it. The parentheses around the
        // definition make the script read it as an object and not as a block.
        const auto slot = ElementsTest::SlotOf(
            u"({ type: '"_s + keyword + u"', props: "_s + QString::fromUtf8(props) + u" })"_s, QString::fromUtf8(id));
        shown.append(factory->GetViewModel(slot));
    }
    ShowElements(shown);
    window.Settle();
    SaveInBothThemes(u"status-elements-page-"_s + GetParam().Name);
    for (const auto& [id, props] : Page)
        EXPECT_TRUE(window.IsShown(KeywordOf(QString::fromUtf8(id)) + u':' + QString::fromUtf8(id))) << id;

    QQuickItem* const gate = window.Find("notificationElement:gate");
    // The gate's description is one single action and shows a chevron; the links element below has
    // two actions with text between them and shows none.
    EXPECT_TRUE(window.IsShown("chevron", gate));
    window.Click(gate);
    // Waiting for the first run before the second tap keeps the taps apart. The exact list then
    // shows one run per tap.
    WaitUntil([&] { return Runs().size() == 1; });
    window.Click(gate);
    WaitUntil([&] { return Runs().size() == 2; });
    EXPECT_EQ(Runs(), (QStringList{u"gate"_s, u"gate"_s}));

    QQuickItem* const links = window.Find("notificationElement:links");
    EXPECT_FALSE(window.IsShown("chevron", links));
    const QRectF text = window.BoundsOf(window.Find("description", links));
    // A quarter of the height below the top padding lies on the first line, whether the text takes
    // one line or two. With no padding, a top of 100 and a height of 40, that is 110, the middle
    // of the first of two lines. Ten units in from the left then hits the first link, so "office"
    // must run and not "report".
    const double middle = text.top() + window.Property(window.Find("description", links), "topPadding").toDouble() +
                          (text.bottom() - text.top()) / 4;
    window.ClickAt({text.left() + 10, middle});
    WaitUntil([&] { return Runs().size() == 3; });
    EXPECT_EQ(Runs().last(), "office");
}

INSTANTIATE_TEST_SUITE_P(, StatusElementsPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 1300}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 1600}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
