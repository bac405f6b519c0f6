#include "ui/grid/ResponsiveGridLayout.h"

#include "framework/errors/Exception.h"
#include "support/core/Await.h"
#include "support/core/Printers.h"
#include "support/ui/TestWindow.h"
#include "ui/grid/DataConverter.h"
#include "ui/grid/DemoChildren.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A section header and the four cards of a section with sort order 10: A and B configured in M and L, C and D left
/// to the grid.
constexpr QByteArrayView SectionQml = R"(Item { ResponsiveGridLayout {
    objectName: "grid"; width: parent.width; columnSpacing: 16; rowSpacing: 16
    Repeater {
        model: [["section", 40], ["A", 120], ["B", 80], ["C", 60], ["D", 100]]
        Rectangle {
            required property var modelData
            objectName: modelData[0]
            implicitHeight: modelData[1]
            radius: ResponsiveGridMetrics.CornerRadiusCards
            color: objectName == "section" ? Theme.Neutral_Intensity100 : Theme.General_IntensityWhiteX1
            border.color: Theme.Neutral_Intensity300
            border.width: ResponsiveGridMetrics.BorderCards
            AppLabel {
                x: ResponsiveGridMetrics.Padding; y: ResponsiveGridMetrics.NotificationPadding
                text: parent.objectName == "section" ? "Section" : "Card " + parent.objectName
                color: Theme.Neutral_Intensity900
            }
        }
    }
} })";

/// Waits a few seconds for `actual()` to become `expected` (a glide takes its time), then compares, so that a
/// mismatch is reported with both values.
template <class Actual, class Expected>
void ExpectSoon(const Actual& actual, const Expected& expected) {
    try {
        WaitUntil([&] { return actual() == expected; }, 5s);
    } catch (const TimeoutException&) {
    }
    EXPECT_EQ(actual(), expected);
}

/// Counts its layout passes.
class CountingGridLayout final : public ResponsiveGridLayout {
public:
    using ResponsiveGridLayout::ResponsiveGridLayout;

    int passes = 0;

protected:
    void LayOut() override {
        ++passes;
        ResponsiveGridLayout::LayOut();
    }
};

class ResponsiveGridLayoutTest : public testing::Test {
protected:
    ResponsiveGridLayout* Show(QByteArrayView qml) {
        window.ShowQml("import Tambrel.Grid\n" + qml.toByteArray());
        return qobject_cast<ResponsiveGridLayout*>(window.Find("grid"));
    }

    /// Gives the cards the data that the conversion computes for them, and the header its own.
    void ConvertSection() {
        const QList<LayoutCard> cards{
            {{LayoutPosition::Undefined(), {1, 1.0}, {1, 1.0}}, 11},
            {{LayoutPosition::Undefined(), {2, 1.0}, {3, 1.0}}, 12},
            {{LayoutPosition::Undefined(), LayoutPosition::Undefined(), LayoutPosition::Undefined()}, 13},
            {{LayoutPosition::Undefined(), LayoutPosition::Undefined(), LayoutPosition::Undefined()}, 14},
        };
        const auto data = DataConverter::GetLayoutForCustomElementModels(cards, 10);
        ResponsiveGridLayout::SetResponsiveGridLayoutData(*window.Find("section"),
                                                          DataConverter::GetLayoutForSection(10));
        for (qsizetype card = 0; card < cards.size(); ++card)
            ResponsiveGridLayout::SetResponsiveGridLayoutData(
                *window.Find(QString(QChar(static_cast<char16_t>(u'A' + card)))), data[card]);
    }

    void SetWidth(qreal width) {
        window.Resize({static_cast<int>(std::ceil(width)), 520});
        window.Find("grid")->setWidth(width);
        window.Settle();
    }

    void SaveInBothThemes(const QString& name) {
        window.SaveScreenshot("grid/" + name + "-light");
        window.Device().SetTheme(Theme::Dark);
        window.Window().setColor(window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1]);
        window.SaveScreenshot("grid/" + name + "-dark");
        window.Device().SetTheme(Theme::Light);
        window.Window().setColor(window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1]);
    }

    /// (x, y, width) of the items, rounded as they are placed.
    QList<QRect> Frames(const QStringList& ids) {
        QList<QRect> frames;
        for (const auto& id : ids)
            frames += window.BoundsOf(id).toRect();
        return frames;
    }

    TestWindow window;
};

TEST_F(ResponsiveGridLayoutTest, ASectionTakesFourEightAndTwelveColumns) {
    ResponsiveGridLayout* grid = Show(SectionQml);
    ConvertSection();
    const QStringList ids{"section", "A", "B", "C", "D"};

    // Cards that an earlier layout placed elsewhere may still be gliding from there.
    SetWidth(599.99);
    EXPECT_EQ(grid->GetWidthSizeType(), WidthSizeType::S);
    EXPECT_EQ(grid->NumberOfColumns(), 1);
    ExpectSoon(
        [&] { return Frames(ids); },
        (QList<QRect>{{0, 0, 600, 40}, {0, 56, 600, 120}, {0, 192, 600, 80}, {0, 288, 600, 60}, {0, 364, 600, 100}}));
    EXPECT_EQ(grid->implicitHeight(), 464);
    SaveInBothThemes("section-s");

    // Columns of (600 - 7 * 16) / 8 = 61: A and C on the left, B and D on the right.
    SetWidth(600);
    EXPECT_EQ(grid->GetWidthSizeType(), WidthSizeType::M);
    EXPECT_EQ(grid->NumberOfColumns(), 2);
    ExpectSoon([&] { return Frames(ids); },
               (QList<QRect>{
                   {0, 0, 600, 40}, {0, 56, 292, 120}, {308, 56, 292, 80}, {0, 192, 292, 60}, {308, 152, 292, 100}}));
    EXPECT_EQ(grid->implicitHeight(), 252);
    SaveInBothThemes("section-m");

    SetWidth(1240);
    EXPECT_EQ(grid->GetWidthSizeType(), WidthSizeType::L);
    EXPECT_EQ(grid->NumberOfColumns(), 2);
    ExpectSoon([&] { return Frames(ids); },
               (QList<QRect>{
                   {0, 0, 1240, 40}, {0, 56, 612, 120}, {628, 56, 612, 80}, {0, 192, 612, 60}, {628, 152, 612, 100}}));
    SaveInBothThemes("section-l");
}

TEST_F(ResponsiveGridLayoutTest, TheDemoSampleStandsAsItsLabelsSayInEveryClass) {
    // The labels of the sample as views: each with its height, its background and its text where the sample puts it.
    const auto& demo = DemoChildren::ChildrenDescription();
    QByteArray qml = "Item { ResponsiveGridLayout { objectName: \"grid\"; width: parent.width; columnSpacing: 16; "
                     "rowSpacing: 16\n";
    QSet<QRgb> backgrounds;
    for (qsizetype index = 0; index < demo.size(); ++index) {
        const auto& child = demo[index];
        backgrounds.insert(child.Background.rgb());
        const bool centred = child.TextAlignment.testFlag(Qt::AlignHCenter);
        qml += QString(u"Rectangle { objectName: \"c%1\"; implicitHeight: %2; color: \"%3\"\n"
                       u"  Text { anchors.fill: parent; anchors.leftMargin: %4; text: \"%5\"; color: \"white\";"
                       u" verticalAlignment: Text.AlignVCenter; horizontalAlignment: %6 } }\n"_s)
                   .arg(index)
                   .arg(child.Height)
                   .arg(child.Background.name(), QString::number(child.TextInsetLeft), child.Text,
                        centred ? u"Text.AlignHCenter"_s : u"Text.AlignLeft"_s)
                   .toUtf8();
    }
    qml += "} }";
    Show(qml);
    for (qsizetype index = 0; index < demo.size(); ++index)
        ResponsiveGridLayout::SetResponsiveGridLayoutData(*window.Find(u"c%1"_s.arg(index)), demo[index].LayoutData);
    EXPECT_EQ(backgrounds.size(), demo.size()) << "each label has a background of its own";

    // The first section and the second card of the second starting column, once the cards have glided there.
    struct Case {
        qreal Width;
        WidthSizeType Class;
        const char* Name;
        int SectionX;
        int SecondCardX;
    };
    for (const auto& [width, widthSizeType, name, sectionX, secondCardX] :
         {Case{400, WidthSizeType::S, "demo-s", 0, 0}, Case{700, WidthSizeType::M, "demo-m", 0, 358},
          Case{1300, WidthSizeType::L, "demo-l", 219, 658}}) {
        SetWidth(width);
        EXPECT_EQ(qobject_cast<ResponsiveGridLayout*>(window.Find("grid"))->GetWidthSizeType(), widthSizeType);
        ExpectSoon([&] { return std::pair(window.BoundsOf("c0").toRect().x(), window.BoundsOf("c4").toRect().x()); },
                   std::pair(sectionX, secondCardX));
        SaveInBothThemes(QString::fromLatin1(name));
    }
    // In M the third card of the last section ranks before the second, in the same four columns right above it.
    SetWidth(700);
    ExpectSoon([&] { return window.BoundsOf("c7").y() - window.BoundsOf("c8").y(); }, 90.0 + 16);
    EXPECT_EQ(window.BoundsOf("c7").x(), window.BoundsOf("c8").x());
}

TEST_F(ResponsiveGridLayoutTest, HiddenAndChangedCardsMoveTheirNeighbours) {
    ResponsiveGridLayout* grid = Show(SectionQml);
    SetWidth(500);
    // Without layout data every child is full width, in the panel's order.
    EXPECT_EQ(window.BoundsOf("C").toRect(), QRect(0, 288, 500, 60));

    QQuickItem* b = window.Find("B");
    b->setVisible(false);
    window.Settle();
    // C was shown already, so it glides into its place rather than jumping.
    EXPECT_GT(window.BoundsOf("C").y(), 192);
    ExpectSoon([&] { return window.BoundsOf("C").toRect(); }, QRect(0, 192, 500, 60));
    EXPECT_EQ(grid->implicitHeight(), 368);

    window.Find("A")->setImplicitHeight(20);
    ExpectSoon([&] { return window.BoundsOf("C").y(); }, 92);
    b->setVisible(true);
    ExpectSoon([&] { return window.BoundsOf("C").y(); }, 188);
}

TEST_F(ResponsiveGridLayoutTest, WhileTheDataIsUpdatedTheCardsStayAndThenMoveOnce) {
    ResponsiveGridLayout* grid = Show(SectionQml);
    SetWidth(700);
    grid->SetIsUpdatingLayoutData(true);
    ConvertSection();
    window.Find("A")->setImplicitHeight(10);
    window.Settle();
    EXPECT_EQ(window.BoundsOf("B").toRect(), QRect(0, 192, 700, 80));
    EXPECT_EQ(grid->NumberOfColumns(), 1);

    grid->SetIsUpdatingLayoutData(false);
    window.Settle();
    EXPECT_EQ(grid->NumberOfColumns(), 2);
    ExpectSoon([&] { return window.BoundsOf("B").toRect(); }, QRect(358, 56, 342, 80));
    EXPECT_EQ(window.BoundsOf("C").toRect(), QRect(0, 82, 342, 60));
}

TEST_F(ResponsiveGridLayoutTest, OnlyTheCardsNearWhatTheScrollViewShowsAreToldToDrawTheirContent) {
    // Forty cards of 100 in a view of 300: what is shown, and half a view above and below it, is near.
    window.ShowQml(R"(import Tambrel.Grid
Item { AppScrollView {
    objectName: "scroll"; width: 400; height: 300
    ResponsiveGridLayout {
        objectName: "grid"
        Repeater {
            model: 40
            Rectangle {
                required property int index
                readonly property bool near: ResponsiveGridLayout.isNearViewport
                objectName: "card" + index; implicitHeight: 100; activeFocusOnTab: true
                color: near ? "white" : "black"
            }
        }
    }
} })");
    const auto nearCards = [&] {
        QList<int> near;
        for (int index = 0; index < 40; ++index) {
            if (window.Find(u"card%1"_s.arg(index))->property("near").toBool())
                near += index;
        }
        return near;
    };
    EXPECT_EQ(nearCards(), (QList<int>{0, 1, 2, 3, 4}));

    // The first card takes the focus, and keeps being drawn however far the list goes.
    QQuickItem* scroll = window.Find("scroll");
    QSignalSpy revealed(scroll, SIGNAL(scrollFinished()));
    window.PressKey(Qt::Key_Tab);
    ASSERT_TRUE(window.Find("card0")->hasActiveFocus());
    // The scroll view brings what gets the focus into view at its next frame, which a loaded machine may draw late;
    // the scroll below comes after that, as a user's would, and not before, where the view would glide back to the
    // card.
    WaitUntil([&] { return !revealed.isEmpty(); });
    scroll->setProperty("contentY", 1000);
    // The cards learn of the move in the grid's next layout, which a loaded machine may draw a few frames later.
    const QList<int> nearTheMiddle{0, 8, 9, 10, 11, 12, 13, 14};
    WaitUntil([&] { return nearCards() == nearTheMiddle; });
    EXPECT_EQ(nearCards(), nearTheMiddle);

    // The wheel, a turn at a time, to the end, where it rests.
    window.WheelUntil(scroll, 2, [&] { return scroll->property("contentY").toReal() == 3700; });
    WaitUntil([&] { return !scroll->property("moving").toBool(); });
    EXPECT_EQ(nearCards(), (QList<int>{0, 35, 36, 37, 38, 39}));
}

TEST_F(ResponsiveGridLayoutTest, ACardWhoseContentLoadsLateIsNearUntilItHasASize) {
    // The second card's content, which alone gives it a height, comes only while the card is near, and only after
    // the first layout, as an element's view does when a page opens.
    window.ShowQml(R"(import Tambrel.Grid
Item { AppScrollView {
    objectName: "scroll"; width: 400; height: 300
    ResponsiveGridLayout {
        Rectangle { objectName: "first"; implicitHeight: 100 }
        Rectangle {
            property real loadedHeight: 0
            readonly property bool near: ResponsiveGridLayout.isNearViewport
            objectName: "late"; implicitHeight: near ? loadedHeight : 0
        }
    }
} })");
    QQuickItem* late = window.Find("late");
    EXPECT_TRUE(late->property("near").toBool());
    late->setProperty("loadedHeight", 120);
    window.Settle();
    EXPECT_TRUE(late->property("near").toBool());
    EXPECT_EQ(window.BoundsOf("late").height(), 120);
}

/// A card of 80 whose footer of 40 comes later, as an element's does, and cards below it.
constexpr QByteArrayView FooterQml = R"(Item { ResponsiveGridLayout {
    objectName: "grid"; width: parent.width; rowSpacing: 16
    Rectangle { objectName: "top"; implicitHeight: 30 }
    Column {
        id: card
        property bool hasFooter: false
        objectName: "card"
        Rectangle { width: parent.width; height: 80 }
        Rectangle { width: parent.width; height: 40; visible: card.hasFooter }
    }
    Rectangle { objectName: "next"; implicitHeight: 60 }
    Rectangle { objectName: "last"; implicitHeight: 50 }
} })";

TEST_F(ResponsiveGridLayoutTest, ACardWhoseFooterComesLateKeepsTheCardsBelowClearOfIt) {
    // The footer arrives once the cards stand, or while they glide to their places after the top card went, with
    // its card's target fixed before. Either way, from the next frame the card has its whole height and every card
    // stands below the one before, and the panel ends at the last card.
    for (const bool whileGliding : {false, true}) {
        SCOPED_TRACE(whileGliding ? "while gliding" : "once placed");
        ResponsiveGridLayout* grid = Show(FooterQml);
        SetWidth(400);
        ASSERT_EQ(window.BoundsOf("next").y(), 142);
        if (whileGliding) {
            window.Find("top")->setVisible(false);
            window.Settle();
            ASSERT_GT(window.BoundsOf("card").y(), 0);
        }
        window.Find("card")->setProperty("hasFooter", true);
        window.Settle();
        const QRectF card = window.BoundsOf("card");
        EXPECT_EQ(card.height(), 120);
        EXPECT_GE(window.BoundsOf("next").y(), card.bottom() + 16);
        EXPECT_GE(window.BoundsOf("last").y(), window.BoundsOf("next").bottom() + 16);
        const qreal top = whileGliding ? 0 : 46;
        ExpectSoon([&] { return window.BoundsOf("last").toRect(); }, QRect(0, top + 212, 400, 50));
        EXPECT_EQ(grid->implicitHeight(), top + 262);
    }
}

// A card hidden above others starts their glides in one pass. The panel's height, which follows its implicit height,
// shrinks in that pass and asks for no other: the places follow from the width alone. The glides' frames run no pass
// either, so that each card moves once a frame and no more.
TEST_F(ResponsiveGridLayoutTest, ACardHiddenAboveOthersGlidesThemToTheirPlacesInOnePass) {
    window.ShowQml("import QtQuick\nItem {}");
    CountingGridLayout grid;
    grid.setWidth(400);
    grid.setParentItem(window.Window().contentItem());
    QList<QQuickItem*> cards;
    for (int index = 0; index < 5; ++index) {
        cards += new QQuickItem(&grid);
        cards.last()->setImplicitHeight(80 + 10 * index);
    }
    QQuickItem* const last = cards.last();
    WaitUntil([&] { return last->y() == 80 + 90 + 100 + 110; });
    ASSERT_EQ(grid.height(), 500);
    int frames = 0;
    QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, &grid, [&] { ++frames; });
    QList<int> moves(cards.size());
    for (qsizetype index = 1; index < cards.size(); ++index)
        QObject::connect(cards[index], &QQuickItem::yChanged, &grid, [&moves, index] { ++moves[index]; });
    grid.passes = 0;

    // Read without settling the window, whose every item a settling would lay out again.
    cards[0]->setVisible(false);
    WaitUntil([&] { return last->y() == 90 + 100 + 110; });
    RunQueuedWork();
    EXPECT_EQ(grid.passes, 1);
    EXPECT_EQ(grid.height(), 420);
    for (qsizetype index = 1; index < cards.size(); ++index) {
        EXPECT_GT(moves[index], 1) << "it glides";
        EXPECT_LE(moves[index], frames + 1) << "once a frame";
    }
}

TEST_F(ResponsiveGridLayoutTest, AHeightThatChangesWhileTheGridMeasuresIsKept) {
    // The first card's height follows the width of the second, which the grid gives it only after measuring the
    // first: what the first card says then counts, and the second stands below it.
    window.ShowQml(R"(import Tambrel.Grid
Item { ResponsiveGridLayout {
    objectName: "grid"; width: parent.width; rowSpacing: 16
    Rectangle { objectName: "first"; implicitHeight: second.width > 300 ? 50 : 100 }
    Rectangle { id: second; objectName: "second"; implicitHeight: 40 }
} })");
    SetWidth(200);
    EXPECT_EQ(window.BoundsOf("first").height(), 100);
    SetWidth(400);
    ExpectSoon([&] { return window.BoundsOf("first").height(); }, 50);
    ExpectSoon([&] { return window.BoundsOf("second").y(); }, 66);
}

} // namespace
} // namespace Korvid
