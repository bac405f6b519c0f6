/*
 * Exercises the small building blocks of the theme, from the repeater of views to the header and
 * the press animation. Most tests load a piece of QML into a TestWindow, act on it through clicks,
 * properties or view-models, and then read back texts, bounds, colours and properties. The
 * repeater fixture shares one list view-model and three notes, and tests drive it by giving the
 * list new sources. The container choice and the file type are plain functions, checked without a
 * window.
 */
#include "support/core/Printers.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/headers/HeaderColorStyle.h"
#include "ui/theme/hosting/ElementContainerChoice.h"
#include "ui/theme/samples/NoteViewModel.h"
#include "ui/theme/text/FileTypeText.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

class RepeaterViewTest : public testing::Test {
protected:
    void SetUp() override {
        repeater_ = window_
                        .ShowQml(R"(Item { id: root; property var list
                                           RepeaterView { width: 300; itemsSource: root.list.Replies
                                                          itemClickCommand: root.list.Choose } })",
                                 {{"list", QVariant::fromValue(list_.get())}})
                        ->childItems()
                        .first();
    }

    std::shared_ptr<NoteViewModel> list_ = Make<NoteViewModel>("list");
    std::shared_ptr<NoteViewModel> a_ = Make<NoteViewModel>("a");
    std::shared_ptr<NoteViewModel> b_ = Make<NoteViewModel>("b");
    std::shared_ptr<NoteViewModel> c_ = Make<NoteViewModel>("c");
    // Declared after the notes and so destroyed before them, because its scene is given a bare
    // pointer to list_.
    TestWindow window_;
    QQuickItem* repeater_ = nullptr;
};

TEST_F(RepeaterViewTest, MirrorsItsSourceExactly) {
    EXPECT_FALSE(repeater_->isVisible());
    const QSignalSpy created(repeater_, SIGNAL(itemCreated(QQuickItem*, QObject*)));
    // A null source gets no row and takes up no room: b stands one gap of 6 below a although a
    // null lies between them.
    list_->SetSources({a_, nullptr, b_, c_});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(window_.BoundsOf("b").top(), window_.BoundsOf("a").bottom() + 6);
    EXPECT_EQ(created.last()[1].value<QObject*>(), c_.get());

    // An item that occurs twice gets a row for each place, so rows cannot be matched to items by
    // identity alone.
    list_->SetSources({nullptr, c_, a_, c_});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("c", "a", "c"));
    list_->SetSources({a_});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("a"));
    // No row of the previous list survives here, whereas the earlier steps keep at least one item.
    list_->SetSources({b_, c_});
    EXPECT_THAT(window_.TextsIn(), ElementsAre("b", "c"));
    list_->SetSources({});
    EXPECT_FALSE(repeater_->isVisible());
}

TEST(RepeaterViewCreationTest, AnnouncesTheViewsThatAChangeAddsButNotThoseOfAListItIsGiven) {
    TestWindow window;
    const auto first = Make<NoteViewModel>("first");
    const auto second = Make<NoteViewModel>("second");
    const auto a = Make<NoteViewModel>("a");
    const auto b = Make<NoteViewModel>("b");
    const auto c = Make<NoteViewModel>("c");
    first->SetSources({a, b});
    second->SetSources({b, c});
    const QByteArray qml = R"(Item { id: root; property var list
        RepeaterView { width: 300; itemsSource: root.list.Replies
                       property var created: []
                       onItemCreated: (view, model) => created.push(model) } })";
    QQuickItem* repeater = window.ShowQml(qml, {{"list", QVariant::fromValue(first.get())}})->childItems().first();
    // Gives the models announced so far as object pointers, in order, so that they can be compared
    // with the notes themselves.
    const auto created = [&] {
        QList<QObject*> models;
        for (const QVariant& model : repeater->property("created").toList())
            models += model.value<QObject*>();
        return models;
    };
    EXPECT_THAT(window.TextsIn(), ElementsAre("a", "b"));
    EXPECT_THAT(created(), ElementsAre());

    // b only moves from the second place to the third, so c alone counts as added.
    first->SetSources({a, c, b});
    EXPECT_THAT(created(), ElementsAre(c.get()));

    // Now the property points to another list. Its row for c is new to this list, yet nothing is
    // announced; only the later change within that list adds an entry, for a.
    repeater->parentItem()->setProperty("list", QVariant::fromValue(second.get()));
    EXPECT_THAT(window.TextsIn(), ElementsAre("b", "c"));
    EXPECT_THAT(created(), ElementsAre(c.get()));
    second->SetSources({a, b, c});
    EXPECT_THAT(created(), ElementsAre(c.get(), a.get()));
}

TEST_F(RepeaterViewTest, ATapRunsTheCommandWithTheItem) {
    list_->SetSources({a_, b_});
    window_.Click("b");
    // The effect of the Choose command is that the list's Inner becomes the item it was given.
    EXPECT_EQ(list_->Inner(), b_);
}

TEST_F(RepeaterViewTest, ATapRunsTheCommandAlsoOnAViewOfItsOwnTemplate) {
    list_->SetSources({a_, b_});
    window_.ShowQml(R"(Item { id: root; property var list; RepeaterView {
        itemsSource: root.list.Replies; itemClickCommand: root.list.Choose
        itemTemplate: Item { required property var viewModel; objectName: viewModel.Id; width: 90; height: 30 }
    } })",
                    {{"list", QVariant::fromValue(list_.get())}});
    // The order changes after the rows exist: a moves from the first place to the last, and a tap
    // on it must still pass a and not whatever stood there before.
    list_->SetSources({c_, b_, a_});
    window_.Click("a");
    EXPECT_EQ(list_->Inner(), a_);
    // Three below the bottom edge of c is the middle of the gap of 6 between rows. Inner already
    // holds a, so a command run for c or b would show.
    window_.ClickAt(window_.BoundsOf("c").bottomLeft() + QPointF(10, 3));
    EXPECT_EQ(list_->Inner(), a_) << "the gap belongs to no row";
}

TEST(ElementContainerChoiceTest, AnElementsWishOverridesTheListExceptForLines) {
    using enum ElementContainerKind;
    using Choice = ElementContainerChoice;
    for (const auto usual : {Plain, Card, WithLine}) {
        EXPECT_EQ(Choice::For(usual, std::nullopt), Choice(usual, false));
        // A wish not to be wrapped wins over each usual kind, WithLine included.
        EXPECT_EQ(Choice::For(usual, {{.WrapInContainer = false, .NoPadding = true}}), Choice(Plain, true));
        // A wish to be wrapped turns even Plain into Card, but a list with lines stays as it is
        // and ignores NoPadding too: WithLine gives (WithLine, false), Plain gives (Card, true).
        EXPECT_EQ(Choice::For(usual, {{.WrapInContainer = true, .NoPadding = true}}),
                  usual == WithLine ? Choice(WithLine, false) : Choice(Card, true));
    }
}

TEST(SmallViewsTest, UnavailableContentGivesWayToTheDefaultAndComesBack) {
    TestWindow window;
    window.ShowQml(R"(Item { ContentUnavailableControl {
        objectName: "control"; width: 200
        defaultContent: AppLabel { text: "nothing" }
        Rectangle { objectName: "content"; implicitHeight: 70 }
    } })");
    // Values count as they do in a JavaScript condition: -1 and the non-empty text "0" are true,
    // while 0, the empty text and an undefined value are false. The outcomes alternate, so that
    // each case after the first has to swap what is shown.
    const std::pair<QVariant, bool> cases[] = {{0, false}, {-1, true}, {"", false}, {"0", true}, {{}, false}};
    for (const auto& [value, isAvailable] : cases) {
        window.Find("control")->setProperty("contentAvailable", value);
        EXPECT_EQ(window.IsShown("content"), isAvailable);
        // The default label holds the only text in the scene, so an empty list of texts means that
        // it is hidden.
        EXPECT_EQ(window.TextsIn().isEmpty(), isAvailable);
    }
    window.Find("control")->setProperty("contentAvailable", true);
    // The content is stretched to the control's width of 200 and keeps its own implicit height of
    // 70.
    EXPECT_EQ(window.BoundsOf("content"), QRectF(0, 0, 200, 70));
}

TEST(SmallViewsTest, AGestureViewIsPressedUntilTheReleaseAnywhere) {
    TestWindow window;
    window.ShowQml(R"(Flickable { contentHeight: 2000; GestureView { objectName: "hold"; width: 50; height: 50 } })");
    window.PressAt({20, 20});
    // This already leaves the view, which is 50 high. A Flickable may take over a vertical drag to
    // scroll, and the press must outlast that as well.
    window.MoveTo({20, 100});
    window.MoveTo({20, 300});
    EXPECT_EQ(window.Property("hold", "isPressed"), true);
    window.ReleaseAt({20, 300});
    EXPECT_EQ(window.Property("hold", "isPressed"), false);
}

TEST(SmallViewsTest, APressedCardGivesWayAndComesBackToItsOwnScale) {
    TestWindow window;
    QQuickItem* card = window.ShowQml(R"(Item {
        id: card; scale: 0.5
        property real smallest: 1
        property bool isDone
        onScaleChanged: smallest = Math.min(smallest, scale)
        function press() { animation.play(); }
        PressAnimation { id: animation; item: card; onFinished: card.isDone = true }
    })");
    QMetaObject::invokeMethod(card, "press");
    // Waiting for isDone too keeps the test from hanging if the animation is over before the scale
    // is first looked at.
    WaitUntil([&] { return card->scale() != 0.5 || card->property("isDone").toBool(); });
    // Cleared so that the last wait cannot be met by a first run that has already ended.
    card->setProperty("isDone", false);
    QMetaObject::invokeMethod(card, "press"); // A second tap, before it has come back.
    WaitUntil([&] { return card->property("isDone").toBool(); });
    // The press goes down to 99 percent of the card's own scale: 0.5 * 0.99 = 0.495. A second run
    // that started from the shrunken scale would go lower and end below 0.5.
    EXPECT_DOUBLE_EQ(card->property("smallest").toDouble(), 0.495);
    EXPECT_DOUBLE_EQ(card->scale(), 0.5);
}

TEST(SmallViewsTest, AHeaderIsColouredFromTheStartAndCentresItsTitle) {
    TestWindow window({.Size = {400, 220}});
    window.ShowQml(R"(Column {
        id: root
        spacing: 6
        component Button: Rectangle { anchors.centerIn: parent; width: 34; height: 34; radius: 17 }
        Repeater { model: 4; BaseHeaderLayout {
            id: header
            required property int index
            width: root.width; headerStyle: index; titleText: "Diagnostic Report"
            navigationButton: Button {
                color: header.navigationBackgroundColor
                AppIcon { anchors.centerIn: parent; source: Icon.Close; color: header.navigationIconColor }
            }
            assistantButton: Button { color: "silver" }
        } }
    })");
    window.SaveScreenshot("theme/headers");
    EXPECT_EQ(window.BoundsOf("header").height(), 56);
    // The title leaves 54 free on both sides, 400 - 2 * 54 = 292, which keeps it centred in the
    // window.
    EXPECT_EQ(window.BoundsOf("title"), QRectF(54, 0, 292, 56));
    EXPECT_EQ(window.ColorAt({200, 2}), window.Styles().GetColor(ApplicationStyle::Primary_Intensity400));
    // The Repeater uses its index as the header style, so the title of a style is found at the
    // position of its enum value.
    const auto titleColor = [&](HeaderColorStyle style) {
        return window.Property(window.FindAll("title")[int(style)], "color").value<QColor>();
    };
    EXPECT_EQ(titleColor(HeaderColorStyle::White), window.Styles().GetColor(ApplicationStyle::General_IntensityBlack));
    EXPECT_EQ(titleColor(HeaderColorStyle::Transparent).alpha(), 0);

    // The white style is the page's surface: a dark theme darkens it and lightens its title.
    const QPoint whiteHeader(100, int(HeaderColorStyle::White) * (56 + 6) + 2);
    // The point lies 2 pixels into the white header, above its title. Headers are 56 high with 6
    // between them, so the one at index 2, for example, would start at 2 * 62 = 124.
    EXPECT_EQ(window.ColorAt(whiteHeader), QColor(Qt::white));
    window.Device().SetTheme(Theme::Dark);
    window.Settle();
    EXPECT_EQ(window.ColorAt(whiteHeader), window.Styles().GetColor(ApplicationStyle::General_IntensityWhiteX1));
    // Without this the line before could also pass if the dark theme left the surface white.
    EXPECT_NE(window.ColorAt(whiteHeader), QColor(Qt::white));
    EXPECT_EQ(titleColor(HeaderColorStyle::White), QColor(Qt::white));
    window.SaveScreenshot("theme/headers-dark");
    window.Device().SetTheme(Theme::Light);
}

TEST(FileTypeTextTest, IsTheExtensionOrUnknown) {
    // Only what follows the last dot counts, and its case is kept.
    EXPECT_EQ(FileTypeText("/a/report.v2.PDF"), "PDF");
    // A dot in a folder name is no extension, and a blank or empty path has none either.
    for (const char* path : {"/a.b/report", " ", ""})
        EXPECT_EQ(FileTypeText(path), "unknown");
}

} // namespace
} // namespace Korvid
