/*
 * Shows property lists in a window and measures the result: positions, line counts, cut texts,
 * dividers, colours and font sizes. A script literal becomes a PropertiesModel, its view-model
 * goes to PropertiesView, and later updates to the same model must reach the view already on show.
 * Checks find labels by the row's id with .caption or .value added, and call window.Settle()
 * between an update and a check that something has gone. PropertiesViewTest runs once for a
 * desktop and once for a phone window, while PropertiesTextSizeTest compares font sizes in a
 * default window.
 */
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"
#include "ui/elements/properties/PropertiesViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

const TestWindowOptions Desktop{.Size = {800, 600}};
const TestWindowOptions Phone{.Size = {390, 800}, .Idiom = FormFactor::Phone};

/// Rows that a technician sees on an order, with one button and a summary.
QString OrderList(const QString& type, const QString& more = {}) {
    // The text in %2 goes in front of the list, so it has to end with a comma when it is not
    // empty. The button's action raises the script variable calls, which must exist before the
    // button is clicked.
    return uR"(({ type: '%1', %2 list: [
        { id: 'site', caption: 'Site', value: 'Hauptstraße 4, Ulm' },
        { id: 'due', caption: 'Due date', value: 'Today, 14:00', highlighted: true,
          actions: [{ id: 'call', icon: 'Korvid.svg.icons.Phone.svg', actionAsync: () => { ++calls; } }] }],
        summary: { id: 'total', caption: 'Total', value: '3 h' } }))"_s.arg(type, more);
}

class PropertiesViewTest : public testing::TestWithParam<TestWindowOptions> {
protected:
    PropertiesViewTest() : window(GetParam()) { js.Load("var calls = 0;"); }

    std::shared_ptr<PropertiesModel> Update(const QString& value, std::shared_ptr<PropertiesModel> existing = nullptr,
                                            const PropertiesModel::Defaults& defaults = {}) {
        return PropertiesModel::CreateOrUpdate(std::move(existing), Value(js.Snapshot(value)), defaults);
    }

    /// Shows a property list as an element does, and returns its model for updates.
    std::shared_ptr<PropertiesModel> Show(const QString& value) {
        // Hands out the model and not the view-model: passing it to Update later changes the list
        // on show, whereas a new Show would hide whether updates arrive.
        auto model = Update(value);
        window.ShowView("Tambrel.Elements", "PropertiesView", PropertiesViewModel::Create(model));
        return model;
    }

    /// The layout that the view shows now.
    QQuickItem* Layout() {
        // Reads the view property of the first child of the item named properties. Tests compare
        // the returned pointer: the same item after an update means the layout was kept, another
        // means it was replaced.
        return window.Property(window.Find("properties")->childItems().at(0), "view").value<QQuickItem*>();
    }

    double Size(const QString& id) { return window.Property(id, "font.pixelSize").toDouble(); }
    int Lines(const QString& id) { return window.Property(id, "lineCount").toInt(); }
    bool IsCut(const QString& id) { return window.Property(id, "truncated").toBool(); }
    /// Where a label has drawn its text, in window coordinates.
    QRectF InkOf(const QString& id) {
        const QRectF bounds = window.BoundsOf(id);
        const QImage image = window.Grab(id);
        // Takes the top left pixel as background, so the text must not touch that corner and the
        // background has to be of one colour.
        const QColor background = image.pixelColor(0, 0);
        // Starts with an empty range, so the first differing pixel sets both ends. With no ink at
        // all, right stays -1 and the result has a negative width.
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // The grabbed image counts device pixels, the bounds do not. At a ratio of 2, ink in
        // columns 120 to 199 starts 60 to the right of the label's left edge and is (199 + 1 -
        // 120) / 2 = 40 wide. Top and height come from the label, not from the ink.
        const qreal scale = window.Window().devicePixelRatio();
        return QRectF(bounds.left() + left / scale, bounds.top(), (right + 1 - left) / scale, bounds.height());
    }
    int VisibleDividers() { return int(window.FindAll("divider").size()); }

    QString Form() const { return GetParam().Idiom == FormFactor::Phone ? u"phone"_s : u"desktop"_s; }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("elements/" + name + "-" + Form()); }

    // Members are destroyed from last to first: the window goes while the view-models in shown and
    // the script engine still exist. Moving window up would leave it showing objects that are
    // gone.
    TestEngine js;
    /// What the window shows outside ShowView.
    std::vector<std::shared_ptr<QObject>> shown;
    TestWindow window;
};

TEST_P(PropertiesViewTest, EachLayoutPlacesCaptionsAndValuesInItsOwnArrangement) {
    Show(OrderList("inline"));
    EXPECT_NEAR(window.BoundsOf("site.value").left(), window.BoundsOf("site.caption").right() + 7, 0.5);
    EXPECT_NEAR(window.BoundsOf("site.value").bottom(), window.BoundsOf("site.caption").bottom(), 0.5);
    EXPECT_GT(window.BoundsOf("due.caption").top(), window.BoundsOf("site.caption").bottom());
    Show(u"({ type: 'inline', list: [{ id: 'note', value: 'Gate code 4711' }] })"_s);
    EXPECT_NEAR(window.BoundsOf("note.value").left(), window.BoundsOf("properties").left() + 7, 0.5)
        << "a row without caption keeps the caption's place and the gap after it";

    for (const char* type : {"list", "tableList"}) {
        SCOPED_TRACE(type);
        Show(OrderList(type));
        const QRectF caption = window.BoundsOf("due.caption"), value = window.BoundsOf("due.value");
        const QRectF call = window.BoundsOf("call");
        EXPECT_EQ(caption.left(), value.left());
        EXPECT_LE(caption.bottom(), value.top() + 0.5) << "the caption stands over its value";
        EXPECT_NEAR(call.center().y(), (caption.top() + value.bottom()) / 2, 1) << "centred beside both lines";
        EXPECT_NEAR(call.left(), value.right() + 8, 0.5);
    }

    // The table keeps one column split for all rows, and its values end at one edge.
    Show(OrderList("tableInline"));
    const QRectF view = window.BoundsOf("properties");
    for (const char* row : {"site", "due", "total"}) {
        SCOPED_TRACE(row);
        const QRectF caption = window.BoundsOf(QString(row) + ".caption");
        const QRectF value = window.BoundsOf(QString(row) + ".value");
        EXPECT_EQ(caption.left(), view.left());
        // The gap of 6 comes off before the split: in a view 406 wide the caption gets 400 * 0.33
        // = 132, and the value starts at 138. The summary row, total, has to follow the same
        // split.
        EXPECT_NEAR(caption.width(), (view.width() - 6) * 0.33, 0.5);
        EXPECT_NEAR(value.left(), caption.right() + 6, 0.5);
        EXPECT_EQ(value.right(), view.right());
        EXPECT_NEAR(caption.center().y(), value.center().y(), 0.5);
        // The value's label reaches the view's right edge whichever way its text is aligned, so
        // the drawn pixels have to be measured.
        EXPECT_NEAR(InkOf(QString(row) + ".value").right(), value.right(), 2) << "right-aligned";
    }
}

TEST_P(PropertiesViewTest, ButtonsShowAndRunOnlyInTheListLayouts) {
    for (const char* type : {"list", "tableList"}) {
        Show(OrderList(type));
        window.Click("call");
        // The click starts an asynchronous action, so the count is waited for. It goes back to 0
        // afterwards, or the second type would find 1 before its own click had run.
        WaitUntil([&] { return js.Eval("calls") == 1; });
        js.Load("calls = 0;");
    }
    for (const char* type : {"inline", "tableInline"}) {
        Show(OrderList(type));
        // Proves that the row itself is on show, so a missing button is not just a missing row.
        EXPECT_TRUE(window.IsShown("due.value"));
        EXPECT_FALSE(window.IsShown("call")) << type;
    }
}

TEST_P(PropertiesViewTest, ButtonsUpdatedAwayLeaveNoViewBehind) {
    // Keeps the id 'due', so the first update takes the button from a row that stays, while the
    // empty list further down removes the row together with its button.
    const QString withoutActions = u"list: [{ id: 'due', caption: 'Due date', value: 'Today' }]"_s;
    for (const QString type : {"list", "tableList"}) {
        SCOPED_TRACE(type.toStdString());
        auto model = Show(OrderList(type));
        ASSERT_TRUE(window.IsShown("call"));
        Update(u"({ type: '%1', %2 })"_s.arg(type, withoutActions), model);
        window.Settle();
        EXPECT_FALSE(window.IsShown("call"));
        Update(OrderList(type), model);
        window.Settle();
        EXPECT_TRUE(window.IsShown("call"));
        Update(u"({ type: '%1', list: [] })"_s.arg(type), model);
        window.Settle();
        EXPECT_FALSE(window.IsShown("call"));
    }
}

TEST_P(PropertiesViewTest, DividersFollowTheLastRowAndOnlyTheInlineTableShowsTheSummary) {
    const QString one = u"list: [{ id: 'a', caption: 'Pump', value: 'P-100' }]"_s;
    const QString three = u"list: [{ id: 'a', caption: 'Pump', value: 'P-100' }, { id: 'b', caption: 'Valve' },"
                          " { id: 'c', caption: 'Filter' }]"_s;
    const QString summary = u"summary: { caption: 'Total', value: '3' }"_s;
    for (const QString type : {"tableList", "tableInline"}) {
        SCOPED_TRACE(type.toStdString());
        const auto model = Show(u"({ type: '%1', %2 })"_s.arg(type, one));
        // Dividers stand between rows: one row has none and three rows have two. A row that stops
        // being the last must gain its divider, and row 'a', alone again, must lose it.
        EXPECT_EQ(VisibleDividers(), 0);
        Update(u"({ type: '%1', %2 })"_s.arg(type, three), model);
        window.Settle();
        EXPECT_EQ(VisibleDividers(), 2);
        EXPECT_LT(window.BoundsOf(window.FindAll("divider").at(0)).top(), window.BoundsOf("b.caption").top());
        Update(u"({ type: '%1', %2 })"_s.arg(type, one), model);
        window.Settle();
        EXPECT_EQ(VisibleDividers(), 0);
    }

    const auto model = Show(u"({ type: 'tableInline', %1 })"_s.arg(one));
    EXPECT_FALSE(window.IsShown("summaryDivider"));
    const double withoutSummary = window.BoundsOf("properties").height();
    Update(u"({ type: 'tableInline', %1, %2 })"_s.arg(one, summary), model);
    EXPECT_EQ(window.TextOf("[-].value"), "3");
    EXPECT_LT(window.BoundsOf("a.value").bottom(), window.BoundsOf("summaryDivider").top());
    EXPECT_LT(window.BoundsOf("summaryDivider").bottom(), window.BoundsOf("[-].caption").top());
    EXPECT_GT(window.BoundsOf("properties").height(), withoutSummary);
    Update(u"({ type: 'tableInline', %1 })"_s.arg(one), model);
    window.Settle();
    EXPECT_FALSE(window.IsShown("summaryDivider"));
    EXPECT_FALSE(window.IsShown("[-].caption"));
    // Equal heights show that no space of the divider or the summary is left behind.
    EXPECT_EQ(window.BoundsOf("properties").height(), withoutSummary);

    for (const char* type : {"inline", "list", "tableList"}) {
        Show(u"({ type: '%1', %2, %3 })"_s.arg(type, one, summary));
        EXPECT_FALSE(window.IsShown("[-].value")) << type;
    }
}

TEST_P(PropertiesViewTest, LongTextsKeepToTheLineLimitOfTheirLayout) {
    const QString longCaption = u"Address of the customer's second delivery site for spare parts and returned "
                                "equipment, at the gate behind the building"_s;
    const QString longValue = u"Industriegebiet Donautal, Halle 7, Tor 3, bitte am Empfang melden und Ausweis "
                              "mitbringen; Anlieferung nur werktags zwischen 7 und 15 Uhr, samstags nach Absprache "
                              "mit der Schichtleitung, Rampe 2 ist wegen Umbau bis Ende März gesperrt"_s;
    // The caption is put in double quotes because its text holds an apostrophe, which would end a
    // single-quoted string. The value stands in single quotes and so must stay free of
    // apostrophes.
    const QString rows = u"list: [{ id: 'site', caption: \"%1\", value: '%2' }, { id: 'due', caption: 'Due',"
                         " value: 'Today' }]"_s.arg(longCaption, longValue);

    Show(u"({ type: 'inline', %1 })"_s.arg(rows));
    EXPECT_TRUE(IsCut("site.caption"));
    EXPECT_TRUE(IsCut("site.value"));
    EXPECT_EQ(Lines("site.value"), 1);
    const QRectF view = window.BoundsOf("properties");
    // The long caption is held to 40 percent of the view, for example 160 of 400, and the value is
    // cut in what remains. The short caption of 'due' stays whole.
    EXPECT_NEAR(window.BoundsOf("site.caption").width(), view.width() * 0.4, 0.5) << "the caption gives way first";
    EXPECT_LE(window.BoundsOf("site.value").right(), view.right());
    EXPECT_FALSE(IsCut("due.caption"));
    SaveInBothThemes("properties-long-inline");

    Show(u"({ type: 'list', %1 })"_s.arg(rows));
    EXPECT_TRUE(IsCut("site.caption"));
    EXPECT_EQ(Lines("site.caption"), 1);
    EXPECT_GT(Lines("site.value"), 1);
    EXPECT_FALSE(IsCut("site.value"));
    SaveInBothThemes("properties-long-list");

    Show(u"({ type: 'tableList', %1 })"_s.arg(rows));
    EXPECT_FALSE(IsCut("site.caption"));
    EXPECT_FALSE(IsCut("site.value"));
    EXPECT_GT(Lines("site.value"), 1);
    // Asked for the phone alone, as a wide window may hold the whole caption on one line.
    if (GetParam().Idiom == FormFactor::Phone)
        EXPECT_GT(Lines("site.caption"), 1) << "a caption wraps in the table list";
    SaveInBothThemes("properties-long-tableList");

    Show(u"({ type: 'tableInline', %1 })"_s.arg(rows));
    for (const char* label : {"site.caption", "site.value"}) {
        EXPECT_EQ(Lines(label), 2) << label;
        EXPECT_TRUE(IsCut(label)) << label;
    }
    EXPECT_LT(window.BoundsOf("site.caption").right(), window.BoundsOf("site.value").left());
    SaveInBothThemes("properties-long-tableInline");

    // An element that turns compact gives its rows one line, and the view follows at once.
    const QString array = u"([{ id: 'site', caption: 'Site', value: '%1' }])"_s.arg(longValue);
    // The array form names no type or line limit, so both come from the defaults, and a change of
    // the defaults alone has to reach the rows.
    const auto model = Update(array, nullptr, {.MaxLines = PropertiesModel::Unlimited, .Type = u"tableInline"_s});
    window.ShowView("Tambrel.Elements", "PropertiesView", PropertiesViewModel::Create(model));
    const QQuickItem* shown = Layout();
    EXPECT_GT(Lines("site.value"), 2);
    // The array and the type stay the same, so the layout item must too; just the limit goes from
    // unlimited to 1.
    Update(array, model, {.MaxLines = 1, .Type = u"tableInline"_s});
    window.Settle();
    EXPECT_EQ(Lines("site.value"), 1);
    EXPECT_EQ(Layout(), shown);
}

TEST_P(PropertiesViewTest, AListKeepsItsLayoutAcrossUpdatesAndSwapsItForAnotherType) {
    const auto model = Show(OrderList("inline"));
    QQuickItem* const shown = Layout();
    // The rows are exchanged completely while the type stays, which must not cost the layout item.
    // The type change that follows has to bring a new item, with the caption above its value.
    Update(u"({ type: 'inline', list: [{ id: 'pump', caption: 'Pump', value: 'P-100' }] })"_s, model);
    window.Settle();
    EXPECT_EQ(Layout(), shown);
    EXPECT_EQ(window.TextOf("pump.value"), "P-100");
    EXPECT_FALSE(window.IsShown("site.value"));

    Update(u"({ type: 'list', list: [{ id: 'pump', caption: 'Pump', value: 'P-100' }] })"_s, model);
    window.Settle();
    EXPECT_NE(Layout(), shown);
    EXPECT_LE(window.BoundsOf("pump.caption").bottom(), window.BoundsOf("pump.value").top() + 0.5);
}

/// One card per list style, as elements show them.
const QByteArray StyleCards = R"(
    import Tambrel.Elements
    Rectangle {
        id: root
        property var lists
        color: Theme.Neutral_Intensity100
        Column {
            x: 16; y: 16; width: root.width - 32; spacing: 12
            Repeater {
                model: root.lists
                Rectangle {
                    id: card
                    required property var modelData
                    required property int index
                    width: parent.width
                    height: view.height + 24
                    radius: 8
                    color: Theme.General_IntensityWhiteX1
                    PropertiesView {
                        id: view
                        objectName: "card" + card.index
                        x: 16; y: 12; width: card.width - 32
                        viewModel: card.modelData
                    }
                }
            }
        }
    })";

TEST_P(PropertiesViewTest, EveryLayoutInEveryListStyleStaysInsideItsCard) {
    // One row per difficulty: short texts, long texts, a highlighted row with two buttons, and an
    // empty caption.
    const QString rows = uR"(list: [
        { id: 'order', caption: 'Order', value: 'WO-2024-0117' },
        { id: 'site', caption: 'Delivery address of the customer', value: 'Industriegebiet Donautal, Halle 7, Tor 3, bitte am Empfang melden' },
        { id: 'due', caption: 'Due', value: 'Today, 14:00', highlighted: true,
          actions: [{ id: 'call', icon: 'Korvid.svg.icons.Phone.svg', actionAsync: () => {} },
                    { id: 'map', icon: 'Korvid.svg.icons.Pin.svg', actionAsync: () => {} }] },
        { id: 'note', caption: '', value: 'No caption' }],
        summary: { id: 'total', caption: 'Total time', value: '3 h 20 min' })"_s;
    for (const QString type : {"inline", "list", "tableList", "tableInline"}) {
        SCOPED_TRACE(type.toStdString());
        QVariantList lists;
        for (const char* style : {"small", "medium", "large"}) {
            const auto list = PropertiesViewModel::Create(
                Update(u"({ type: '%1', listStyle: '%2', summaryStyle: '%2', %3 })"_s.arg(type, style, rows)));
            // The variant made from this view-model holds a bare pointer that owns nothing. The
            // list in shown keeps the object alive while the window displays it, beyond the end of
            // this loop.
            shown.push_back(list);
            lists.append(QVariant::fromValue(list.get()));
        }
        window.ShowQml(StyleCards, {{"lists", lists}});
        for (int card = 0; card < 3; ++card) {
            const QRectF view = window.BoundsOf(u"card%1"_s.arg(card));
            for (const char* label : {"order.caption", "site.value", "due.value", "note.value"}) {
                // Takes the matches of FindAll to be in card order, as each label occurs once per
                // card.
                const QRectF bounds = window.BoundsOf(window.FindAll(label).at(card));
                // QRectF counts the edge as inside, so a label may touch the side of its view, but
                // one without width or height fails.
                EXPECT_TRUE(view.contains(bounds)) << label << " in card " << card;
            }
        }
        window.Device().SetTheme(Theme::Dark);
        const bool isList = type == "list" || type == "tableList";
        // Captions in the two list layouts use another shade than in the inline ones. Both sides
        // are read after the switch to dark, so labels already on screen have to follow the theme.
        EXPECT_EQ(window.Property(window.FindAll("order.caption").at(0), "color").value<QColor>(),
                  window.Styles().Colors()[isList ? ApplicationStyle::Neutral_Intensity600
                                                  : ApplicationStyle::Neutral_Intensity700]);
        window.Device().SetTheme(Theme::Light);
        SaveInBothThemes("properties-" + type);
    }
}

// Google Test builds the test names from the function's results, so they have to be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, PropertiesViewTest, testing::Values(Desktop, Phone),
                         [](const auto& info) { return info.param.Idiom == FormFactor::Phone ? "Phone" : "Desktop"; });

/// The font sizes do not depend on the form.
class PropertiesTextSizeTest : public testing::Test {
protected:
    TestEngine js;
    TestWindow window;
};

TEST_F(PropertiesTextSizeTest, TheListStyleSizesTheRowsAndTheSummaryStyleTheSummary) {
    const DeviceConfiguration& device = window.Device();
    // Qt keeps font.pixelSize as a whole number, so the device's sizes are rounded before the
    // comparison: a size of 13.6 is expected as 14.
    const double label = qRound(device.Label()), caption = qRound(device.Caption()), body = qRound(device.Body1());
    const double small = qRound(device.SmallText()), headline = qRound(device.Headline3());
    const struct {
        const char* Type;
        const char* ListStyle;
        double Caption, Value;
    } cases[] = {
        {"inline", "small", label, caption},
        {"inline", "medium", label, body},
        {"inline", "large", body, headline},
        // Letter case counts, and any other style leaves the body size.
        {"inline", "Small", body, body},
        {"list", "large", body, headline},
        {"list", "", body, body},
        // The table list keeps its captions at one size.
        {"tableList", "small", label, small},
        {"tableList", "large", label, headline},
        {"tableList", "huge", label, body},
        {"tableInline", "medium", label, body},
        {"tableInline", "large", body, headline},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("{} {}", each.Type, each.ListStyle));
        // A row with nothing but an id is enough, since font sizes can be read from labels without
        // text.
        auto model = PropertiesModel::CreateOrUpdate(
            nullptr,
            Value(js.Snapshot(
                Format("({{ type: '{}', listStyle: '{}', list: [{{ id: 'a' }}] }})", each.Type, each.ListStyle))),
            {});
        window.ShowView("Tambrel.Elements", "PropertiesView", PropertiesViewModel::Create(model));
        EXPECT_EQ(window.Property("a.caption", "font.pixelSize").toDouble(), each.Caption);
        EXPECT_EQ(window.Property("a.value", "font.pixelSize").toDouble(), each.Value);
    }

    // The summary follows its own style, whatever the rows do, and both follow a change at once.
    const auto snapshot = [&](const char* listStyle, const char* summaryStyle) {
        return Value(js.Snapshot(Format("({{ type: 'tableInline', listStyle: '{}', summaryStyle: '{}', "
                                        "list: [{{ id: 'a' }}], summary: {{ id: 's' }} }})",
                                        listStyle, summaryStyle)));
    };
    // Small rows give the value the caption size, while the large summary has a body-size caption
    // and a headline-size value. The update below moves each the other way: the rows to large,
    // with a headline-size value, and the summary to medium, with label and body size.
    const auto model = PropertiesModel::CreateOrUpdate(nullptr, snapshot("small", "large"), {});
    window.ShowView("Tambrel.Elements", "PropertiesView", PropertiesViewModel::Create(model));
    EXPECT_EQ(window.Property("a.value", "font.pixelSize").toDouble(), caption);
    EXPECT_EQ(window.Property("s.caption", "font.pixelSize").toDouble(), body);
    EXPECT_EQ(window.Property("s.value", "font.pixelSize").toDouble(), headline);
    PropertiesModel::CreateOrUpdate(model, snapshot("large", "medium"), {});
    window.Settle();
    EXPECT_EQ(window.Property("a.value", "font.pixelSize").toDouble(), headline);
    EXPECT_EQ(window.Property("s.caption", "font.pixelSize").toDouble(), label);
    EXPECT_EQ(window.Property("s.value", "font.pixelSize").toDouble(), body);
}

} // namespace
} // namespace Korvid
