#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/samples/NoteViewModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(ConditionalContentView, ShowsAndMeasuresOnlyTheFirstChildWhoseConditionHolds) {
    TestWindow window;
    QQuickItem* root = window.ShowQml(R"(Item {
        id: root
        property int level: 1
        ConditionalContentView {
            objectName: "view"
            width: 200
            Item { objectName: "a"; implicitHeight: 10 }
            Item { objectName: "b"; implicitHeight: 20; ConditionalContentView.condition: root.level < 2 }
            Item { objectName: "c"; implicitHeight: width / 5; ConditionalContentView.condition: root.level < 4 }
        }
    })");
    EXPECT_EQ(window.BoundsOf("b"), QRectF(0, 0, 200, 20));
    EXPECT_FALSE(window.IsShown("a") || window.IsShown("c"));
    root->setProperty("level", 2);
    EXPECT_EQ(window.BoundsOf("c"), QRectF(0, 0, 200, 40));
    EXPECT_FALSE(window.IsShown("b"));
    root->setProperty("level", 4);
    EXPECT_EQ(root->childItems()[0]->implicitHeight(), 0);
    root->setProperty("level", 1);
    delete window.Find("b");
    EXPECT_TRUE(window.IsShown("c"));
}

TEST(ListContainers, AListRunsItsCommandAndAGridHidesWhileEmpty) {
    const auto list = Make<NoteViewModel>("list");
    const auto first = Make<NoteViewModel>("first");
    const auto second = Make<NoteViewModel>("second");
    TestWindow window;
    window.ShowQml(R"(Column {
        id: root
        property var list
        AppListView { objectName: "rows"; width: 200; height: 200; model: root.list.Replies
                      itemClickCommand: root.list.Choose }
        BindableGrid { objectName: "grid"; width: 406; columns: 2; itemsSource: root.list.Replies }
    })",
                   {{"list", QVariant::fromValue(list.get())}});
    EXPECT_FALSE(window.IsShown("grid"));

    list->SetSources({first, second});
    EXPECT_EQ(window.TextOf("grid"), "first second");
    window.Click(window.Find("second", window.Find("rows")));
    EXPECT_EQ(list->Inner(), second);
}

TEST(FlashBackgroundAnimation, EndsWithTheItemsOwnColourEvenIfRestartedMidway) {
    TestWindow window;
    QQuickItem* card = window.ShowQml(R"(Rectangle {
        id: card
        color: Theme.General_IntensityWhiteX1
        FlashBackgroundAnimation { objectName: "flash"; item: card; flashBackgroundColor: "red" }
    })");
    auto* flash = card->findChild<QObject*>("flash");
    const auto color = [&] { return card->property("color").value<QColor>(); };
    for (int run = 0; run < 2; ++run) {
        QMetaObject::invokeMethod(flash, "restart");
        WaitUntil([&] { return color().green() < 200; });
    }
    QMetaObject::invokeMethod(flash, "complete");
    EXPECT_EQ(color(), QColor(Qt::white));
    window.Device().SetTheme(Theme::Dark);
    WaitUntil([&] { return color() == QColor("#242526"); });
}

TEST(CircleImage, KeepsTheCircleInTheMiddle) {
    TestWindow window({.Size = {100, 100}});
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString path = window.DataPath() + "/photo.png";
    photo.save(path);
    window.ShowQml("CircleImage {}", {{"source", path}});
    EXPECT_EQ(window.ColorAt({3, 50}), QColor(Qt::red));
    EXPECT_EQ(window.ColorAt({50, 96}), QColor(Qt::red));
    EXPECT_NE(window.ColorAt({10, 10}), QColor(Qt::red));
}

} // namespace
} // namespace Korvid
