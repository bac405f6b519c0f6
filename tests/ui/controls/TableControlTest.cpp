/*
 * Tests a table at three levels: the arithmetic that divides a width among columns, the model and
 * view model that turn script properties into cells, and the QML control shown in a window. The
 * fixture turns a JavaScript object literal into a model through a snapshot. A test then reads
 * cells straight from the view model, or hands it to a QML scene and finds cells by name: caption1
 * is a header cell, c1r0 is column 1 of row 0, both counted from zero. Some cells are made only
 * after a change of width has returned, so the scene tests wait where that matters.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/table_control/TableControlViewModel.h"

#include <QQuickItem>

namespace Korvid {
namespace {

using enum ApplicationStyle;

// Neighbouring columns stand 6 units apart. At 200, two requests with their gap take 146 and three
// with two gaps take 222, so two show and each gets (200 - 6) / 2 = 97. The third comes in at 226
// but not yet at 225, so the limit lies a little above the bare sum.
TEST(TableColumns, ShowAsManyLeadingColumnsAsFitAndShareTheWidth) {
    const QList<double> requested{70, 70, 70};
    EXPECT_EQ(TableColumns::Widths(requested, 200), (QList<double>{97, 97, 0}));
    EXPECT_EQ(TableColumns::Widths(requested, 225), (QList<double>{109.5, 109.5, 0}));
    EXPECT_EQ(TableColumns::Widths(requested, 226), QList<double>(3, 214.0 / 3));
    // The first column shows even if its request does not fit: it gets whatever there is, here 10,
    // and in the case of 300 it is cut to 200.
    EXPECT_EQ(TableColumns::Widths(requested, 10), (QList<double>{10, 0, 0}));
    // A width of zero ends the run of leading columns, so the third is left out although 900 has
    // room for it.
    EXPECT_EQ(TableColumns::Widths({70, 0, 70}, 900), (QList<double>{900, 0, 0}));
    EXPECT_EQ(TableColumns::Widths({300, 20}, 200), (QList<double>{200, 0}));
    // A column without width adds neither itself nor a gap: the second starts at 70 + 6 = 76, and
    // so does the third.
    EXPECT_EQ(TableColumns::Starts({70, 0, 70}), (QList<double>{0, 76, 76}));
    // A column too narrow for a glyph shows nothing, but takes its room.
    EXPECT_EQ(TableColumns::Visible({97, 2, 97, 0}), (QList<int>{0, 2}));
    EXPECT_EQ(TableColumns::Extent({97, 2, 97, 0}), 97 + 6 + 2 + 6 + 97);
}

class TableControlTest : public ControlsTest {
protected:
    // The text is run as JavaScript, not parsed as JSON, so a test can build large tables with
    // Array.from or repeat.
    std::shared_ptr<TableControlModel> TableOf(const QString& props) {
        return Make<TableControlModel>(*js.Snapshot(props));
    }

    // Rows(2) gives [{ values: ['0'] },{ values: ['1'] }] and Rows(0) gives an empty array, so a
    // row's value is also its index.
    static QString Rows(int count) {
        QStringList rows;
        for (int row = 0; row < count; ++row)
            rows += u"{ values: ['%1'] }"_s.arg(row);
        return "[" + rows.join(',') + "]";
    }

    // GoogleTest builds the fixture anew for each test, so no script state passes from one test to
    // the next.
    TestEngine js;
};

TEST_F(TableControlTest, MakesAHeaderAndAtMostFiftyLines) {
    // The counts sit on both sides of the limit: 50 rows still fit whole, while row 51 adds no
    // line and only turns HasMoreLines on.
    for (const auto& [rows, lines, hasMore] : {std::tuple{0, 0, false}, {50, 50, false}, {51, 50, true}}) {
        const auto viewModel = Make<TableControlViewModel>(
            TableOf("{ id: 't', columns: [{ caption: 'No.', width: 4 }], rows: " + Rows(rows) + " }"));
        EXPECT_EQ(viewModel->LineCount(), lines) << rows;
        EXPECT_EQ(viewModel->HasMoreLines(), hasMore) << rows;
        // ColumnCells returns one column from top to bottom with its caption first, so a table
        // without rows still gives one cell.
        const auto cells =
            TableControlViewModel::ColumnCells(viewModel->Model()->TableData(), viewModel->LineColors(), 0);
        ASSERT_EQ(cells.size(), 1 + lines) << rows;
        if (lines > 0)
            EXPECT_EQ(
                cells.back(),
                (TableCell{
                    .Line = lines, .Column = 0, .Id = u"c0r%1"_s.arg(lines - 1), .Value = QString::number(lines - 1)}));
    }

    // Capturing starts before the model and its colours are made, so an error logged in either
    // step is seen.
    const LogCapture log;
    const auto model = TableOf(R"({ id: 'parts', columns: [
            { caption: 'Part', width: 2.5 }, { width: 3.5, textAlignment: 'Right' }, { caption: 'Qty', width: 2, textAlignment: 'right' }],
        rows: [{ values: ['Valve', 'DN 50'], colorStyle: 'danger' }, { values: ['Seal', 'x', '4', 'extra'], colorStyle: 'card' },
               { values: ['Bolt', 'M8', 12] }] })");
    const auto& columns = model->TableData().Columns;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(columns[0].Width, 2);
    EXPECT_EQ(columns[1].Width, 4);
    // Alignment names are matched with their case, so 'Right' leaves the column at the left while
    // 'right' is taken.
    EXPECT_EQ(columns[1].TextAlignment, Qt::AlignLeft);
    EXPECT_EQ(columns[2].TextAlignment, Qt::AlignRight);
    const auto colors = TableControlViewModel::LineColorsOf(model->TableData());
    // One colour for each row, in order. The card style has no such shade, so its row falls back
    // to black and the error is logged; a row without a style gets the neutral shade.
    EXPECT_EQ(colors, (QList<ApplicationStyle>{Danger_Intensity600, General_IntensityBlackX1, Neutral_Intensity900}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ApplicationStyle for Card_Intensity600 could not be found"));
    const auto second = TableControlViewModel::ColumnCells(model->TableData(), colors, 1);
    EXPECT_EQ(second[0], (TableCell{.Column = 1, .Id = "caption1", .Value = "", .TextColor = Neutral_Intensity600}));
    EXPECT_EQ(second[1].Value, "DN 50");
    EXPECT_EQ(second[1].TextColor, Danger_Intensity600);
    const auto third = TableControlViewModel::ColumnCells(model->TableData(), colors, 2);
    // isNull tells a missing value from an empty string, which isEmpty would not.
    EXPECT_TRUE(third[1].Value.isNull()) << "a value that the line lacks";
    EXPECT_EQ(third[2].Value, "4");
    EXPECT_EQ(third[3],
              (TableCell{.Line = 3, .Column = 2, .Id = "c2r2", .Value = "12", .TextAlignment = Qt::AlignRight}));
    EXPECT_TRUE(TableControlViewModel::ColumnCells(model->TableData(), colors, 3).isEmpty()) << "'extra' has no column";
}

TEST_F(TableControlTest, ABadTableKeepsTheOneItHad) {
    const auto model = TableOf("{ id: 'a', columns: [{ caption: 'A', width: 4 }], rows: [] }");
    int changes = 0;
    // The comparison adds 1 for TableData and 0 for other names. An update with equal content
    // still counts as a change.
    const Subscription subscription =
        model->PropertyChanged.Subscribe([&](const QString& name) { changes += name == "TableData"; });
    model->Update(*js.Snapshot("{ id: 'a', columns: [{ caption: 'A', width: 4 }], rows: [] }"));
    EXPECT_EQ(changes, 1);
    // Each entry breaks a rule: columns missing or empty, a width that is no number, too large or
    // negative, or a first column whose width is absent or rounds to zero, as 0.4 does.
    for (const QString& bad :
         {"{ id: 'b', rows: [] }", "{ id: 'b', columns: [], rows: [{}] }",
          "{ id: 'b', columns: [{ width: 'wide' }], rows: [] }", "{ id: 'b', columns: [{ width: 1e12 }], rows: [] }",
          "{ id: 'b', columns: [{ width: -2 }], rows: [] }",
          // The first column decides whether anything shows: without a width of its own the table was blank.
          "{ id: 'b', columns: [{ caption: 'A' }, { caption: 'B', width: 4 }], rows: [] }",
          "{ id: 'b', columns: [{ caption: 'A', width: 0.4 }], rows: [] }"}) {
        EXPECT_THROW(model->Update(*js.Snapshot(bad)), JsApiInvalidUsageException) << bad.toStdString();
        EXPECT_EQ(model->TableData().Columns.size(), 1);
    }
}

TEST_F(TableControlTest, ShowsTheColumnsThatFitItsWidth) {
    const auto viewModel = Make<TableControlViewModel>(TableOf(R"({ id: 'parts',
        columns: [{ caption: 'Part', width: 10 }, { caption: 'Size', width: 10, textAlignment: 'center' },
                  { caption: 'Quantity', width: 10, textAlignment: 'right' }],
        rows: [{ values: ['Valve', 'DN 50', '2'], colorStyle: 'danger' }, { values: ['Seal', 'DN 50', '4'] },
               { values: ['Bolt', 'M8'], colorStyle: 'positive' }] })"));
    window.Window().setColor(Color(General_IntensityWhiteX1));
    QQuickItem* root = Show(R"(Item {
        id: root
        property TableControlViewModel table
        TableControl { objectName: "table"; x: 20; y: 20; width: 200; viewModel: root.table }
    })",
                            {{"table", Kept(viewModel)}});
    // The control passes its own width on to the view model. At 200 two of the three columns fit,
    // so Quantity and its values are missing from the texts.
    EXPECT_EQ(viewModel->Width(), 200);
    EXPECT_EQ(window.TextsIn("table"), (QStringList{"Part", "Size", "Valve", "DN 50", "Seal", "DN 50", "Bolt", "M8"}))
        << "line by line, as the table reads";
    // The second column starts at 20 + 97 + 6 = 123. The height is taken from the item itself, so
    // only position and width are tested.
    EXPECT_EQ(window.BoundsOf("caption1"), QRectF(20 + 97 + 6, 20, 97, window.BoundsOf("caption1").height()));

    window.Find("table")->setWidth(400);
    EXPECT_TRUE(window.IsShown("c2r1"));
    EXPECT_EQ(window.Property("c2r0", "color"), Color(Danger_Intensity600));
    EXPECT_GT(window.BoundsOf("c0r0").top(), window.BoundsOf("caption0").bottom());
    SaveInBothThemes("table-control");

    // As while the element that holds it goes: its lines and columns are read no more.
    ASSERT_TRUE(root->setProperty("table", QVariant::fromValue(static_cast<TableControlViewModel*>(nullptr))));
    // A new width makes the control work without a view model; a binding that read through the
    // null would leave a QML warning.
    window.Find("table")->setWidth(300);
    window.Settle();
    EXPECT_EQ(window.TakeWarnings(), QStringList());
}

/// Whether an item of that name is made, shown or not, within `item`.
bool Makes(const QQuickItem* item, const QString& name) {
    // Searches the visual children depth first. Hidden items count too, so a false result means
    // that the cell does not exist, not merely that it cannot be seen.
    const QList<QQuickItem*> children = item->childItems();
    return item->objectName() == name ||
           std::ranges::any_of(children, [&](const QQuickItem* child) { return Makes(child, name); });
}

TEST_F(TableControlTest, MakesCellsOnlyForTheColumnsThatShowAndKeepsThemAsOthersComeAndGo) {
    // As many columns as a page keeps of a list, each asking for 70 units, and 51 lines, of which 50 show.
    const auto viewModel = Make<TableControlViewModel>(TableOf(R"({ id: 'grid',
        columns: Array.from({ length: 2000 }, (_, c) => ({ caption: 'C' + c, width: 10 })),
        rows: Array.from({ length: 51 }, (_, r) => ({ values: Array.from({ length: 2000 }, (_, c) => r + '/' + c) })) })"));
    QQuickItem* const root = Show(R"(Item {
        id: root
        property TableControlViewModel table
        TableControl { objectName: "table"; width: 160; viewModel: root.table }
    })",
                                  {{"table", Kept(viewModel)}});
    QQuickItem* const table = window.Find("table");
    // Two columns need 70 + 6 + 70 = 146 of the 160 units. The cell waited for is in the last
    // column and the last line that show.
    WaitUntil([&] { return Makes(table, "c1r49"); });
    EXPECT_EQ(window.TextOf("c1r49"), "49/1");
    EXPECT_FALSE(Makes(table, "c2r0")) << "a column that has no room has no cells";
    EXPECT_FALSE(Makes(table, "caption2"));
    // A QPointer turns null when its item is destroyed, so the comparison after the resize fails
    // if the cell was made anew.
    const QPointer<QQuickItem> kept = window.Find("c1r0");

    // Four columns need 4 * 70 + 3 * 6 = 298 and five need 374, so 310 ends at column 3.
    table->setWidth(310);
    WaitUntil([&] { return Makes(table, "c3r49"); });
    EXPECT_FALSE(Makes(table, "c4r0"));
    EXPECT_EQ(window.Find("c1r0"), kept.data()) << "the cells of a column that stays are not made again";
    table->setWidth(90);
    window.Settle();
    EXPECT_FALSE(Makes(table, "c1r0"));
    EXPECT_EQ(window.TextsIn("table").size(), 1 + 50 + 1) << "the first column and the \"...\" line";
    ASSERT_TRUE(root->setProperty("table", QVariant::fromValue(static_cast<TableControlViewModel*>(nullptr))));
    window.Settle();
    EXPECT_EQ(window.TakeWarnings(), QStringList());
}

TEST_F(TableControlTest, ColumnsThatComeToEveryLineAtOnceComeInPieces) {
    const auto viewModel = Make<TableControlViewModel>(TableOf(R"({ id: 'grid',
        columns: Array.from({ length: 2000 }, (_, c) => ({ caption: 'C' + c, width: 2 })),
        rows: Array.from({ length: 50 }, (_, r) => ({ values: Array.from({ length: 2000 }, (_, c) => r + '/' + c) })) })"));
    // As a card shows before its layout gives it its width: one column, and every line made.
    Show(R"(Item {
        id: root
        property TableControlViewModel table
        TableControl { objectName: "table"; width: 40; viewModel: root.table }
    })",
         {{"table", Kept(viewModel)}});
    QQuickItem* const table = window.Find("table");
    ASSERT_TRUE(Makes(table, "c0r49"));

    table->setWidth(1200);
    // Must follow setWidth at once: a turn of the event loop in between could make the cells and
    // spoil the check.
    EXPECT_FALSE(Makes(table, "c40r49")) << "every line's new cells made in the one change of the width";
    WaitUntil([&] { return Makes(table, "c40r49"); });
    EXPECT_EQ(window.TextOf("c40r49"), "49/40");
    EXPECT_EQ(window.TextOf("c0r0"), "0/0");

    // A few more columns are added to the lines that are there.
    table->setWidth(1000);
    // The narrower table has to be finished before the pointer is taken, or the cell could still
    // change for reasons other than the next resize.
    window.Settle();
    const QPointer<QQuickItem> kept = window.Find("c0r49");
    table->setWidth(1030);
    EXPECT_EQ(window.Find("c0r49"), kept.data());
    EXPECT_EQ(window.TakeWarnings(), QStringList());
}

TEST_F(TableControlTest, CutsACellsTextToWhatItsWidthCanShow) {
    const auto viewModel =
        Make<TableControlViewModel>(TableOf(R"({ id: 'grid', columns: [{ caption: 'Notes', width: 10 }],
        rows: [{ values: ['Check the seal. '.repeat(10000)] }, { values: ['Short'] },
               { values: [('e' + '\u0301'.repeat(9)).repeat(200)] }] })"));
    Show(R"(Item {
        id: root
        property TableControlViewModel table
        TableControl { objectName: "table"; width: 300; viewModel: root.table }
    })",
         {{"table", Kept(viewModel)}});
    QString shown = window.TextOf("c0r0");
    EXPECT_TRUE(shown.endsWith(u'\u2026'));
    // Without the ellipsis, the rest can be measured and compared with the start of the full text.
    // The limit depends on the cell's width, not on the length of the value.
    shown.chop(1);
    EXPECT_LE(shown.size(), 300 / TableColumns::MinimumShownWidth * 2 + 8);
    EXPECT_TRUE(u"Check the seal. "_s.repeated(10000).startsWith(shown));
    EXPECT_TRUE(window.Property("c0r0", "truncated").toBool()) << "still cut at the end of the line";
    EXPECT_EQ(window.TextOf("c0r1"), "Short");
    // Ten code units a glyph: what the cut leaves fits the width, and must not read as the whole text.
    window.SaveScreenshot("controls/table-cut-texts");
    const QString marked = window.TextOf("c0r2");
    EXPECT_TRUE(window.Property("c0r2", "truncated").toBool() || marked.endsWith(u'\u2026')) << marked.size();
}

} // namespace
} // namespace Korvid
