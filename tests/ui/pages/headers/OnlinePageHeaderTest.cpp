/*
 * Checks the layout of OnlinePageHeader, which is created straight from QML with a fixed title and
 * progress, without the header factory or a view-model. The test opens a window for each form,
 * shows the header, measures its parts, then hides the progress and measures again.
 */
#include "ui/pages/headers/HeaderViewsTest.h"

namespace Korvid {
namespace {

class OnlinePageHeaderTest : public HeaderViewsTest {
protected:
    QQuickItem* ShowHeader() {
        QQuickItem* root = window->ShowQml(R"(import Tambrel.Pages
            Rectangle {
                color: Theme.Neutral_Intensity300
                OnlinePageHeader {
                    objectName: "header"; width: parent.width
                    title: "Service manual"; progress: 0.5; isProgressVisible: true
                }
            })");
        // The context brings the back button, so it has to be there before the window settles and
        // the title is measured against that button.
        pageContext->ProvideTo(*root);
        window->Settle();
        return window->Find("header");
    }
};

TEST_F(OnlinePageHeaderTest, TheTitleStandsBetweenTheButtonsAboveABarThatKeepsItsRow) {
    for (const HeaderForm& form : {DesktopForm, PortraitForm}) {
        Open(form);
        QQuickItem* header = ShowHeader();
        const QRectF title = window->BoundsOf("title");
        EXPECT_GT(title.left(), window->BoundsOf("backButton").center().x()) << form.Name;
        EXPECT_LT(title.right(), window->BoundsOf("assistant").center().x()) << form.Name;
        // Progress is 0.5, so a header 800 wide needs a bar of 400.
        EXPECT_DOUBLE_EQ(window->BoundsOf("progress").width(), header->width() / 2) << form.Name;
        EXPECT_DOUBLE_EQ(window->BoundsOf("progress").bottom(), header->height()) << form.Name;
        EXPECT_EQ(window->Property("title", "horizontalAlignment").toInt(),
                  int(form.Name == "desktop" ? Qt::AlignLeft : Qt::AlignHCenter));
        SaveInBothThemes("online-" + form.Name);

        // Taken while the bar shows, to prove below that hiding it leaves its row reserved and the
        // header's height unchanged.
        const qreal height = header->height();
        header->setProperty("isProgressVisible", false);
        window->Settle();
        EXPECT_FALSE(window->IsShown("progress"));
        EXPECT_EQ(header->height(), height) << form.Name;
    }
}

} // namespace
} // namespace Korvid
