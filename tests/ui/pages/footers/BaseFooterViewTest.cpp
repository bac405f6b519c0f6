/*
 * Checks what stands around a footer's buttons in a real window: the info bar, the toolbar that
 * replaces the buttons while an edit has the focus, the snackbar above them and the free line
 * below. Most tests apply a script description, show the model and then steer it through the
 * shared context, the edits or the window. What settles only after a binding or an animation is
 * awaited with WaitUntil, while a plain check states what must hold at once. A snackbar reaches
 * the footer through a container that is prepared first and then set on the footer's view-model.
 */
#include "ui/pages/footers/FooterViewsTest.h"
#include "ui/pages/footers/base/BaseFooterItem.h"
#include "ui/pages/footers/base/SnackbarContainer.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"

namespace Korvid {
namespace {

// Its action has no function, so it suits the tests that look only at layout, visibility or focus.
const QString SimpleFooter = "({ type: 'simpleFooter', primaryAction: { caption: 'Save' } })";

using BaseFooterViewTest = FooterViewsTest;

TEST_F(BaseFooterViewTest, AWideDesktopFooterPutsTheInfoBarBesideItsButtons) {
    const auto footer = Apply(SimpleFooter);
    // The info bar is set on the model before the footer is shown; the nullptr says that there is
    // no earlier info bar model to update.
    std::dynamic_pointer_cast<IBaseFooterModel>(footer)->SetInfoBarModel(InfoBarFactory::CreateOrUpdateInfoBarModel(
        js.Snapshot("({ type: 'list', list: [{ caption: 'Orders', value: '12' }, { caption: 'Open', value: '3' }] })"),
        nullptr));
    ShowFooter(footer);
    // The two widths on either side of the switch. 904 comes last because the first picture below
    // is taken at the width that the loop leaves.
    for (const int width : {905, 904}) {
        window.Resize({width, 600});
        const QRectF infoBar = window.BoundsOf("infoBar");
        const QRectF buttons = window.BoundsOf("primaryAction");
        SCOPED_TRACE(width);
        EXPECT_GT(infoBar.height(), 0);
        // At 905 the info bar reaches below the top of the buttons, so the two share a row; at 904
        // it ends at or above that top, so it has a row of its own.
        EXPECT_EQ(infoBar.bottom() > buttons.top(), width == 905);
        EXPECT_EQ(infoBar.bottom() <= buttons.top(), width == 904);
        // The buttons stay at the right in both layouts: at 905 their right edge lies beyond 857.
        EXPECT_GT(buttons.right(), width - 48);
    }
    // The info bar fades in.
    WaitUntil([&] { return window.Property("infoBar", "content.opacity").toDouble() == 1; });
    SaveInBothThemes("info-bar-desktop-904");
    window.Resize({1024, 600});
    SaveInBothThemes("info-bar-desktop");
}

TEST_F(BaseFooterViewTest, AFooterInASideBarThatIsNotMaximizedKeepsItsButtonsWhileAnEditHasTheFocus) {
    // Only the two flags together stand for a side bar that is not maximized, so clearing the
    // second one is enough to maximize it later in the test.
    context->SetIsEmbeddedInSideBar(true);
    context->SetIsMaximizeButtonActive(true);
    ShowFooter(Apply(SimpleFooter));
    window.Click("edit");
    // Proves that the edit did ask for the toolbar, so that its absence in the next check comes
    // from the side bar and not from a click that missed the edit.
    ASSERT_TRUE(edits->ShouldShowToolbar());
    EXPECT_FALSE(window.IsShown("editToolbar"));

    // Maximizing the side bar brings the toolbar, as the edit still has the focus.
    context->SetIsMaximizeButtonActive(false);
    WaitUntil([&] { return window.IsShown("editToolbar") && !window.IsShown("primaryAction"); });
}

// Beside the phone's menu bar the footer keeps a line free below it, and so does the toolbar that stands in for it.
TEST_F(BaseFooterViewTest, LeavesTheLineBelowItThatItsPlaceAsksFor) {
    ShowFooter(Apply(SimpleFooter));
    // Bottom and height are measured before the margin is set, as the checks below are relative to
    // them: a margin of 1 adds 1 to the height and lifts the content, and later the toolbar, by 1.
    const double pageBottom = window.BoundsOf("pageFooter").bottom();
    const double height = window.Find("pageFooter")->height();
    EXPECT_EQ(window.BoundsOf("footerContent").bottom(), pageBottom);

    context->SetFooterMarginBottom(1);
    WaitUntil([&] { return window.Find("pageFooter")->height() == height + 1; });
    EXPECT_EQ(window.BoundsOf("footerContent").bottom(), pageBottom - 1);
    window.Click("edit");
    WaitUntil([&] { return window.IsShown("editToolbar") && !window.IsShown("primaryAction"); });
    WaitUntil([&] { return window.BoundsOf("editToolbar").bottom() == pageBottom - 1; });
}

TEST_F(BaseFooterViewTest, AClickRightAfterLeavingAnEditReachesTheButtonThatTheToolbarGivesBack) {
    js.Load("var taps = 0;");
    ShowFooter(Apply("({ type: 'simpleFooter', primaryAction: { caption: 'Save', actionAsync: () => { taps++; } } })"));
    // Taken while the button is still shown, as the later click goes to a position and not to an
    // item looked up by name.
    const QPointF save = window.BoundsOf("primaryAction").center();
    window.Click("edit");
    WaitUntil([&] { return window.IsShown("editToolbar") && !window.IsShown("primaryAction"); });

    // Leaving the edit gives the buttons back while the toolbar is still on its way out.
    window.Click("cancel");
    ASSERT_FALSE(edits->ShouldShowToolbar());
    // There is deliberately no wait before this click: once the toolbar had gone, the test could
    // no longer tell whether a leaving toolbar swallows clicks.
    window.ClickAt(save);
    WaitUntil([&] { return js.Eval("String(taps)") == "1"; });
}

// The toolbar covers the footer while the edit has the focus; a keyboard user still finds the footer's button after it.
TEST_F(BaseFooterViewTest, TabFromTheLastFieldGoesThroughTheToolbarOnToTheFootersButtons) {
    ShowFooter(Apply(SimpleFooter));
    window.Click("edit");
    // A disabled button is no stop for the Tab key, and "done" is the second stop expected below.
    edits->SetDoneButtonEnabled(true);
    WaitUntil([&] { return window.IsShown("editToolbar") && !window.IsShown("primaryAction"); });

    for (const char* stop : {"cancel", "done", "primaryAction"}) {
        window.PressKey(Qt::Key_Tab);
        const QQuickItem* focused = window.Window().activeFocusItem();
        // Without a focused item the name is empty, so the test fails with a readable difference
        // instead of reading through a null pointer.
        ASSERT_EQ(focused ? focused->objectName() : QString(), stop);
    }
    // The last Tab moved the focus out of the toolbar to the footer's button, which ends the
    // toolbar and brings the buttons back.
    EXPECT_FALSE(edits->ShouldShowToolbar());
    WaitUntil([&] { return window.IsShown("primaryAction") && !window.IsShown("editToolbar"); });
}

TEST_F(BaseFooterViewTest, TheSnackbarShowsAboveTheFooterWithoutTakingRoomOfThePage) {
    const auto footer = Apply(SimpleFooter);
    ShowFooter(footer);
    // The item named "pageFooter" is a host; the footer itself is in its "view" property, and the
    // cast gives null if that is of another type.
    const auto* view = qobject_cast<BaseFooterItem*>(window.Find("pageFooter")->property("view").value<QQuickItem*>());
    ASSERT_TRUE(view);
    // Measured before there is a snackbar, so that the comparison below shows that the message
    // neither moves nor resizes the strip.
    const QRectF strip = view->GetBounds();

    const auto snackbars = Make<SnackbarContainer>();
    // Current() is used further down to show the message, so the snackbar has to be prepared
    // first.
    snackbars->PrepareSnackbar(Make<SnackbarViewModel>(Make<SnackbarModel>()));
    std::dynamic_pointer_cast<IPageFooterViewModel>(factory.GetViewModel(footer))->SetSnackbarViewModel(snackbars);
    snackbars->Current()->ShowMessage(u"Order 4711 saved"_s, false);
    WaitUntil([&] { return window.Property("Snackbar", "opacity").toDouble() == 1; });
    const QRectF bar = window.BoundsOf("Snackbar");
    EXPECT_LE(bar.bottom(), strip.top());
    EXPECT_GT(bar.height(), 0);
    EXPECT_EQ(view->GetBounds(), strip);
    // The strip and the line above it.
    EXPECT_EQ(window.Find("pageFooter")->height(), strip.height() + 1);
    SaveInBothThemes("snackbar-desktop");
}

// The toolbar takes the place of the strip and the floating action button, not of the snackbar: a message given while
// an edit has the focus is seen, above the toolbar.
TEST_F(BaseFooterViewTest, ASnackbarGivenWhileAnEditHasTheFocusShowsAboveTheToolbar) {
    const auto footer = Apply(SimpleFooter);
    ShowFooter(footer);
    const auto snackbars = Make<SnackbarContainer>();
    snackbars->PrepareSnackbar(Make<SnackbarViewModel>(Make<SnackbarModel>()));
    std::dynamic_pointer_cast<IPageFooterViewModel>(factory.GetViewModel(footer))->SetSnackbarViewModel(snackbars);
    window.Click("edit");
    WaitUntil([&] { return window.IsShown("editToolbar") && !window.IsShown("primaryAction"); });

    snackbars->Current()->ShowMessage(u"Quantity above stock"_s, false);
    // The toolbar is already up when the message is given, and full opacity is awaited so that the
    // positions are compared once the bar has faded in.
    WaitUntil([&] { return window.IsShown("Snackbar") && window.Property("Snackbar", "opacity").toDouble() == 1; });
    EXPECT_LE(window.BoundsOf("Snackbar").bottom(), window.BoundsOf("editToolbar").top());
    snackbars->Current()->HideMessage();
}

TEST_F(BaseFooterViewTest, AFooterInASideBarThatIsNotMaximizedShowsNoSnackbarUntilItIsMaximized) {
    context->SetIsEmbeddedInSideBar(true);
    context->SetIsMaximizeButtonActive(true);
    const auto footer = Apply(SimpleFooter);
    ShowFooter(footer);
    const auto snackbars = Make<SnackbarContainer>();
    snackbars->PrepareSnackbar(Make<SnackbarViewModel>(Make<SnackbarModel>()));
    std::dynamic_pointer_cast<IPageFooterViewModel>(factory.GetViewModel(footer))->SetSnackbarViewModel(snackbars);
    // The task is held and not awaited: the message is given while the side bar still hides it and
    // has to be pending when the side bar is maximized.
    const Task<> shown = snackbars->Current()->ShowMessageAsync(u"Order 4711 saved"_s, false);
    // The bar is hidden until it has a message to show, so it is looked up among the overlay's items.
    const QList<QQuickItem*> overlay = window.Find("footerOverlay")->childItems();
    const auto bar = std::ranges::find(overlay, u"footerSnackbar"_s, &QQuickItem::objectName);
    ASSERT_NE(bar, overlay.end());
    // The bar exists but has no view-model yet, so it has no message to draw.
    EXPECT_FALSE((*bar)->property("viewModel").value<QObject*>());

    // Maximizing alone has to bring up the message given earlier; it is not shown a second time.
    context->SetIsMaximizeButtonActive(false);
    WaitUntil([&] { return window.Property("Snackbar", "opacity").toDouble() == 1; });
    snackbars->Current()->HideMessage();
}

// The zero-height host draws what it holds just above itself, across its width, and whatever that grows or shrinks to,
// what lies below the host stays where it was.
TEST_F(BaseFooterViewTest, ASnackbarContainerDrawsItsContentAboveItselfAndKeepsNoHeight) {
    const auto snackbars = Make<SnackbarContainer>();
    snackbars->PrepareSnackbar(Make<SnackbarViewModel>(Make<SnackbarModel>()));
    // The first container has its zero height at 300, and the 40 high "below" hangs from it and
    // ends at 340, where the second container starts. If either container took any height, what
    // follows it would move down.
    window.ShowQml(R"(import QtQuick
        import Tambrel.Controls
        import Tambrel.Pages
        Rectangle {
            property var snackbar
            color: Theme.Neutral_Intensity100
            FooterSnackbarContainer {
                id: container
                objectName: "container"; y: 300; width: parent.width
                Rectangle { objectName: "content"; implicitWidth: 120; implicitHeight: 48; color: "transparent" }
            }
            Rectangle {
                id: below
                objectName: "below"; anchors.top: container.bottom; width: parent.width; height: 40
                color: Theme.General_IntensityWhiteX1
            }
            FooterSnackbarContainer {
                objectName: "barContainer"; anchors.top: below.bottom; width: parent.width
                SnackbarView { objectName: "barView"; viewModel: snackbar }
            }
        })",
                   {{"snackbar", QVariant::fromValue(snackbars->Current().get())}});
    QQuickItem* content = window.Find("content");
    // Starts at the content's own 48, then grows and shrinks, as only a change of size shows that
    // the content is laid out again.
    for (const double height : {48.0, 80.0, 20.0}) {
        content->setProperty("implicitHeight", height);
        SCOPED_TRACE(height);
        WaitUntil([&] { return window.BoundsOf("content").height() == height; });
        // The bottom edge stays at 300: a height of 80 gives a top of 220. The width is the
        // window's and not the implicit 120.
        EXPECT_EQ(window.BoundsOf("content"), QRectF(0, 300 - height, window.Window().width(), height));
        EXPECT_EQ(window.Find("container")->height(), 0);
        EXPECT_EQ(window.BoundsOf("below").top(), 300);
    }
    // Without content there is nothing to measure.
    qobject_cast<PageFooters::SnackbarContainer*>(window.Find("container"))->SetContent(nullptr);
    EXPECT_FALSE(qobject_cast<PageFooters::SnackbarContainer*>(window.Find("container"))->GetContentSizeRequest());

    snackbars->Current()->ShowMessage(u"Order 4711 saved"_s, false);
    WaitUntil([&] { return window.Property("Snackbar", "opacity").toDouble() == 1; });
    // 340 is 300 plus the height of "below", so the first container keeps no height after losing
    // its content either.
    EXPECT_EQ(window.BoundsOf("barView").bottom(), 340);
    EXPECT_GT(window.BoundsOf("Snackbar").height(), 0);
    EXPECT_EQ(window.Find("barContainer")->height(), 0);
    SaveInBothThemes("snackbar-container");
    snackbars->Current()->HideMessage();
}

// Full above 600, narrow at 599 and below; between the two the row keeps to the side that it came from.
TEST_F(BaseFooterViewTest, ADesktopRowShowsCaptionsAbove600AndKeepsItsSideBetween599And600) {
    QQuickItem* root = window.ShowQml(
        "import Tambrel.Pages\nItem { property DesktopTemplateChoice choice: DesktopTemplateChoice {} }");
    auto* choice = root->property("choice").value<QObject*>();
    // The choice remembers its state from one call to the next, so a result depends on the widths
    // set before it.
    const auto isFullAt = [&](double width) {
        choice->setProperty("hostWidth", width);
        return choice->property("isFull").toBool();
    };
    EXPECT_FALSE(choice->property("isFull").toBool());
    // The order is part of the data. Coming from 700, a width of 600 gives the narrow row and
    // 599.5 keeps it; coming from 500, the same 600 gives the full row, which 599.5 and 600.5
    // keep. A negative width counts as narrow.
    const std::pair<double, bool> steps[] = {{1024, true}, {601, true},   {599, false},   {320, false},
                                             {700, true},  {600, false},  {599.5, false}, {500, false},
                                             {600, true},  {599.5, true}, {600.5, true},  {-1, false}};
    for (const auto& [width, isFull] : steps)
        EXPECT_EQ(isFullAt(width), isFull) << width;
}

} // namespace
} // namespace Korvid
