#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/scripting/TestEngine.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/table_control/TableControlViewModel.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;

TEST(TableColumns, ShowAsManyLeadingColumnsAsFitAndShareTheWidth) {
    const QList<double> requested{70, 70, 70};
    EXPECT_EQ(TableColumns::Widths(requested, 200), (QList<double>{97, 97, 0}));
    EXPECT_EQ(TableColumns::Widths(requested, 225), (QList<double>{109.5, 109.5, 0}));
    EXPECT_EQ(TableColumns::Widths(requested, 226), QList<double>(3, 214.0 / 3));
    EXPECT_EQ(TableColumns::Widths(requested, 10), (QList<double>{10, 0, 0}));
    EXPECT_EQ(TableColumns::Widths({70, 0, 70}, 900), (QList<double>{900, 0, 0}));
    EXPECT_EQ(TableColumns::Widths({300, 20}, 200), (QList<double>{200, 0}));
    EXPECT_EQ(TableColumns::Starts({70, 0, 70}), (QList<double>{0, 76, 76}));
}

class TableControlTest : public ControlsTest {
protected:
    std::shared_ptr<TableControlModel> TableOf(const QString& props) {
        return Make<TableControlModel>(*js.Snapshot(props));
    }

    static QString Rows(int count) {
        QStringList rows;
        for (int row = 0; row < count; ++row)
            rows += u"{ values: ['%1'] }"_s.arg(row);
        return "[" + rows.join(',') + "]";
    }

    TestEngine js;
};

TEST_F(TableControlTest, MakesAHeaderASeparatorAndAtMostFiftyLines) {
    const auto cellsOf = [&](const QString& rows) {
        return TableControlViewModel::GetTableData(
            TableOf("{ id: 't', columns: [{ caption: 'No.', width: 4 }], rows: " + rows + " }")->TableData());
    };
    EXPECT_EQ(cellsOf("[]").size(), 2);
    EXPECT_EQ(cellsOf(Rows(50)).size(), 52);
    const auto cut = cellsOf(Rows(51));
    ASSERT_EQ(cut.size(), 53);
    EXPECT_EQ(cut.back(), (TableCell{.Row = 52, .Column = 0, .Span = 1, .Id = "additionalRow", .Value = "..."}));
    EXPECT_EQ(cut[51].Id, "c0r49");
    EXPECT_EQ(cut[1], (TableCell{.Row = 1, .Column = 0, .Span = 1, .IsSeparator = true}));

    const LogCapture log;
    const auto model = TableOf(R"({ id: 'parts', columns: [
            { caption: 'Part', width: 2.5 }, { width: 3.5, textAlignment: 'Right' }, { caption: 'Qty', width: 2, textAlignment: 'right' }],
        rows: [{ values: ['Valve', 'DN 50'], colorStyle: 'danger' }, { values: ['Seal', 'x', '4', 'extra'], colorStyle: 'card' },
               { values: ['Bolt', 'M8', 12] }] })");
    const auto& columns = model->TableData().Columns;
    EXPECT_EQ(columns[0].Width, 2);
    EXPECT_EQ(columns[1].Width, 4);
    EXPECT_EQ(columns[1].TextAlignment, Qt::AlignLeft);
    EXPECT_EQ(columns[2].TextAlignment, Qt::AlignRight);
    const auto cells = TableControlViewModel::GetTableData(model->TableData());
    ASSERT_EQ(cells.size(), 3 + 1 + 9);
    EXPECT_EQ(cells[1].Value, "");
    EXPECT_EQ(cells[3].Span, 3);
    EXPECT_EQ(cells[4].TextColor, Danger_Intensity600);
    EXPECT_TRUE(cells[6].Value.isNull());
    EXPECT_EQ(cells[9].Value, "4");
    EXPECT_EQ(cells[7].TextColor, General_IntensityBlackX1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ApplicationStyle for Card_Intensity600 could not be found"));
    EXPECT_EQ(cells[12].Value, "12");
    EXPECT_EQ(cells[12].TextColor, Neutral_Intensity900);
    EXPECT_EQ(cells[12].Id, "c2r2");
}

TEST_F(TableControlTest, ABadTableKeepsTheOneItHad) {
    const auto model = TableOf("{ id: 'a', columns: [{ caption: 'A', width: 4 }], rows: [] }");
    int changes = 0;
    const Subscription subscription =
        model->PropertyChanged.Subscribe([&](const QString& name) { changes += name == "TableData"; });
    model->Update(*js.Snapshot("{ id: 'a', columns: [{ caption: 'A', width: 4 }], rows: [] }"));
    EXPECT_EQ(changes, 1);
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
    EXPECT_EQ(viewModel->Width(), 200);
    EXPECT_EQ(window.TextsIn("table"), (QStringList{"Part", "Size", "Valve", "DN 50", "Seal", "DN 50", "Bolt", "M8"}));
    EXPECT_EQ(window.BoundsOf("caption1"), QRectF(20 + 97 + 6, 20, 97, window.BoundsOf("caption1").height()));

    window.Find("table")->setWidth(400);
    EXPECT_TRUE(window.IsShown("c2r1"));
    EXPECT_EQ(window.Property("c2r0", "color"), Color(Danger_Intensity600));
    EXPECT_GT(window.BoundsOf("c0r0").top(), window.BoundsOf("caption0").bottom());
    SaveInBothThemes("table-control");

    // As while the element that holds it goes: its lines and columns are read no more.
    ASSERT_TRUE(root->setProperty("table", QVariant::fromValue(static_cast<TableControlViewModel*>(nullptr))));
    window.Find("table")->setWidth(300);
    window.Settle();
    EXPECT_EQ(window.TakeWarnings(), QStringList());
}

} // namespace
} // namespace Korvid
