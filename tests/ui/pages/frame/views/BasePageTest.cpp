#include "framework/observables/Observe.h"
#include "ui/pages/frame/views/PageTabView.h"
#include "ui/pages/frame/views/PageViewsTest.h"
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

class BasePageTest : public PageViewsTest {};

/// Whether the card lies wholly in the window.
bool IsInView(WindowDriver& window, const QString& id) {
    const auto shown = window.FindAll(id);
    return !shown.isEmpty() && QRectF(QPointF(0, 0), window.Window().size()).contains(window.BoundsOf(shown.first()));
}

TEST_F(BasePageTest, AThousandCardsStartWithTheFirstBudgetAndScrollingOrAnIdReachesTheLast) {
    const auto tab = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 1000)));
    QList<qsizetype> counts;
    const Subscription counting =
        Observe([&] { return tab->Elements().size(); }, [&](qsizetype count) { counts.append(count); });
    Show({tab});
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.first(), 10);
    // More only as far as two and a half screens ahead.
    EXPECT_LT(tab->Elements().size(), 40);
    EXPECT_GE(ScrollView()->property("contentHeight").toReal(), 2.5 * ScrollView()->height() - 100);
    window.SaveScreenshot("pages/base_page_thousand");

    // Scrolling loads more as it goes.
    for (int step = 0; step < 10; ++step) {
        window.Drag({400, 550}, {400, 150}, 20);
        WaitUntil([&] { return !ScrollView()->property("moving").toBool(); });
    }
    EXPECT_GT(ContentY(), 3000);
    EXPECT_GT(tab->Elements().size(), 30);
    EXPECT_LT(tab->Elements().size(), 1000);

    // An id brings the last card into view.
    Await(page->ScrollToElementByIdAsync(u"noteCard:c999"_s));
    WaitUntil([&] { return IsInView(window, u"container_noteCard:c999"_s); });
    EXPECT_EQ(tab->Elements().size(), 1000);
    EXPECT_THROW(Await(page->ScrollToElementByIdAsync(u"noteCard:nothing"_s)), InvalidOperationException);
}

} // namespace
} // namespace Korvid
