/*
 * Shows option rows of a dropdown in a real window and checks their caption, background colour and
 * height. The fixture passes its options to the QML page as plain QObject pointers, and a repeater
 * builds one row from each, followed by a row with no option. The tests then select options in C++
 * or move the pointer, and read the result back from the rows' properties. Backgrounds fade, so a
 * colour is waited for unless it has already settled.
 */
#include "support/ui/TestWindow.h"
#include "ui/edits/utils/IDropdownMenuOption.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// An option as the selection edits will offer it.
class SampleOption : public IDropdownMenuOption {
    Q_OBJECT

public:
    SampleOption(QString id, QString caption) : id_(std::move(id)), caption_(std::move(caption)) {}

    QString Id() const override { return id_; }

protected:
    QString OptionCaption() const override { return caption_; }

private:
    const QString id_;
    const QString caption_;
};

namespace {

/// A narrow list of rows: one per option, then one without an option.
class DropdownMenuOptionTest : public testing::Test {
protected:
    DropdownMenuOptionTest() {
        QVariantList list;
        for (const auto& option : options)
            list.append(QVariant::fromValue(static_cast<QObject*>(option.get())));
        window.ShowQml(R"(import Tambrel.Edits
            Rectangle {
                id: page
                property var options
                color: Theme.General_IntensityWhiteX1
                Column {
                    x: 16; y: 16; width: 220
                    Repeater {
                        model: page.options
                        DropdownMenuOption {
                            required property var modelData
                            width: parent.width
                            option: modelData
                        }
                    }
                    DropdownMenuOption { width: parent.width }
                }
            })",
                       {{u"options"_s, list}});
    }

    // Gives the colour painted now, which may be half-way through a fade; `restColor` and
    // `hoverColor` hold the end points.
    QColor BackgroundOf(const QString& id) {
        return window.Property(window.Find(id), u"currentBackgroundColor"_s).value<QColor>();
    }

    /// Every row's background has faded to where it is going.
    void WaitForBackgrounds() {
        // The row without an option is left out, as no test selects it or points at it.
        for (const QString& id : {u"gas"_s, u"heatPump"_s, u"solar"_s}) {
            QQuickItem* row = window.Find(id);
            WaitUntil([&] {
                const char* target = row->property("isMouseOver").toBool() ? "hoverColor" : "restColor";
                return BackgroundOf(id) == row->property(target).value<QColor>();
            });
        }
        window.Settle();
    }

    // The wait goes in as a callback instead of running once here, because the colours to wait for
    // can change with the theme.
    void SaveInBothThemes(const QString& name) {
        window.SaveInBothThemes(u"edits/"_s + name, [this] { WaitForBackgrounds(); });
    }

    // Declared before `window` so that it is destroyed after it: the rows hold raw pointers to
    // these options.
    const std::vector<std::shared_ptr<SampleOption>> options{
        Make<SampleOption>(u"gas"_s, u"Gas boiler"_s), Make<SampleOption>(u"heatPump"_s, u"Heat pump"_s),
        Make<SampleOption>(u"solar"_s, u"Solar thermal collector with a storage tank in the loft"_s)};
    TestWindow window{{.Size = {260, 300}}};
};

TEST_F(DropdownMenuOptionTest, ARowWithoutAnOptionIsBlankAndPlain) {
    // "[-]" is the id under which the row without an option is found.
    QQuickItem* blank = window.Find(u"[-]"_s);
    EXPECT_EQ(window.TextOf(blank), "");
    EXPECT_EQ(BackgroundOf(u"[-]"_s).alpha(), 0);
    EXPECT_EQ(window.TextOf(u"heatPump"_s), "Heat pump");
}

TEST_F(DropdownMenuOptionTest, ThePointerOutshinesTheSelectionUntilItLeaves) {
    const QColor hover = window.Property(window.Find(u"gas"_s), u"hoverColor"_s).value<QColor>();
    options[0]->SetIsSelected(true);
    window.Hover(u"gas"_s);
    WaitUntil([&] { return BackgroundOf(u"gas"_s) == hover; });
    // Two options may be selected at once: selecting this one leaves the first as it was, so the
    // next line has to deselect that itself.
    options[1]->SetIsSelected(true);
    options[0]->SetIsSelected(false);
    options[0]->SetIsSelected(true);
    EXPECT_EQ(BackgroundOf(u"gas"_s), hover) << "a change of selection under the pointer keeps the hover colour";
    SaveInBothThemes(u"dropdown_options"_s);

    window.Hover(u"solar"_s);
    // `restColor` is where the fade is heading, so it can be read before the fade ends.
    const QColor selected = window.Property(window.Find(u"gas"_s), u"restColor"_s).value<QColor>();
    EXPECT_NE(selected, hover);
    EXPECT_GT(selected.alpha(), 0);
    WaitUntil([&] { return BackgroundOf(u"gas"_s) == selected; });
    // No wait is needed, as the screenshots above already waited for this row.
    EXPECT_EQ(BackgroundOf(u"heatPump"_s), selected) << "selected by the list owner";
    options[1]->SetIsSelected(false);
    WaitUntil([&] { return BackgroundOf(u"heatPump"_s).alpha() == 0; });
}

TEST_F(DropdownMenuOptionTest, ALongCaptionIsCutToOneLine) {
    QQuickItem* solar = window.Find(u"solar"_s);
    EXPECT_TRUE(solar->property("truncated").toBool());
    // Equal heights show that the long caption was cut and did not wrap within the 220 of width.
    EXPECT_EQ(solar->height(), window.Find(u"gas"_s)->height());
}

} // namespace
} // namespace Korvid

#include "DropdownMenuOptionTest.moc"
