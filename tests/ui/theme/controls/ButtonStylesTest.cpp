#include "ui/theme/buttons/ButtonStyles.h"

#include "framework/support/Format.h"
#include "support/ui/TestWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(ButtonStyles, EachStyleIsWhatItsNameSays) {
#define NAMED(Name) {ButtonStyle::Name, #Name},
    const QList<std::pair<ButtonStyle, QString>> styles{KORVID_BUTTON_STYLES(NAMED)};
#undef NAMED
    const QStringList looks{"None", "Contained", "Text", "Outline"};
    EXPECT_EQ(styles.size(), 22);
    for (auto [style, name] : styles) {
        const TextButtonType type = ButtonStyles::TypeOf(style);
        const ColorStyle colors = ButtonStyles::ColorStyleOf(style);
        EXPECT_EQ(name.replace("White", "General"), Format("Button{}{}", looks[int(type)], NameOf(colors)));
        EXPECT_EQ(ButtonStyles::Find(type, colors), style);
    }
    EXPECT_FALSE(ButtonStyles::Find(TextButtonType::Contained, ColorStyle::General));
}

TEST(ButtonStyles, AButtonsOwnColourStyleWinsAndOnlyAMouseHovers) {
    TestWindow window;
    QQuickItem* button = window
                             .ShowQml(R"(Item { StyledButton {
        property int clicks
        objectName: "button"; width: 100; height: 40
        buttonStyle: ButtonStyle.ButtonOutlineDanger; colorStyle: ColorStyle.Positive
        onClicked: ++clicks
    } })")
                             ->childItems()[0];
    EXPECT_EQ(window.Property(button, "type"), int(TextButtonType::Outline));
    EXPECT_EQ(window.Property(button, "colorStyle"), int(ColorStyle::Positive));

    window.Hover(button);
    EXPECT_EQ(window.Property(button, "isMouseOver"), true);
    window.MoveTo({300, 300});
    EXPECT_EQ(window.Property(button, "isMouseOver"), false);

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(&window.Window(), screen.get()).press(0, {20, 20});
    QTest::touchEvent(&window.Window(), screen.get()).release(0, {20, 20});
    EXPECT_EQ(window.Property(button, "clicks"), 1);
    EXPECT_EQ(window.Property(button, "isMouseOver"), false);

    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Return);
    EXPECT_EQ(window.Property(button, "clicks"), 2);
}

} // namespace
} // namespace Korvid
