#include "app/startup/QuickAccessibility.h"
#include "support/ui/AccessibleStates.h"
#include "support/ui/ColorContrast.h"
#include "ui/edits/page/EditPageTest.h"
#include "ui/theme/application/AppWindow.h"

#include <QAccessible>
#include <QQuickItem>

#include <functional>

namespace Korvid {
namespace {

/// A form as a screen reader meets it when it opens again: an outcome and a follow-up chosen earlier, a street too
/// short to be valid once its last letter goes, a read-only serial number, a dropdown of nine faults and a note.
constexpr char FormGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'singleSelectionEdit', id: 'outcome', props: { caption: 'Outcome', value: 'partly',
          options: [{ id: 'done', caption: 'Done', value: 'done' },
            { id: 'partly', caption: 'Partly done', value: 'partly' }, { id: 'no', caption: 'Not done', value: 'no' }] } },
        { type: 'singleSelectionEdit', id: 'followUp', props: { caption: 'Follow-up', isEmptySelectionAllowed: true,
          value: 'call', options: ['Call', 'Visit', 'Quote', 'Parts', 'Invoice', 'Training', 'Check', 'Nothing']
            .map(c => ({ id: c.toLowerCase(), caption: c, value: c.toLowerCase() })) } },
        { type: 'textEdit', id: 'street', props: { caption: 'Street', value: 'Elm', valueCommitted: record,
          validateInput: value => value.length >= 3 ? { result: 'valid' } : { result: 'invalid', message: 'Too short' } } },
        { type: 'textEdit', id: 'serial', props: { caption: 'Serial number', value: 'SN-4411', readOnly: true } },
        { type: 'singleSelectionEdit', id: 'fault', props: { caption: 'Fault', value: 7,
          options: [1, 2, 3, 4, 5, 6, 7, 8, 9].map(n => ({ id: 'f' + n, caption: 'Fault ' + n, value: n })) } },
        { type: 'longTextEdit', id: 'note', props: { caption: 'Note', value: 'Leaks', valueCommitted: record } },
    ]
})))";

class EditAccessibilityTest : public EditPageTest {
protected:
    // The client's interfaces, from the first one that the window makes.
    EditAccessibilityTest() { QuickAccessibility::Install(); }
    ~EditAccessibilityTest() override {
        QAccessible::setActive(false);
        QuickAccessibility::Uninstall();
    }

    /// As a screen reader that starts, over the interfaces that the client gives it: Qt's controls then hand their own
    /// states to their accessible properties, as they do when they complete while one runs.
    static void StartScreenReader() { QAccessible::setActive(true); }

    QQuickItem* Part(const QString& edit, const QString& id) { return window.Find(id, window.Find(edit)); }
    static QAccessibleInterface* Node(QQuickItem* item) { return QAccessible::queryAccessibleInterface(item); }
};

TEST_F(EditAccessibilityTest, ChoicesValidationAndReadOnlyFieldsReadAsTheyShowFromTheStart) {
    ShowPageWithMenus(FormGenerator, {}, u"singleSelectionEdit:fault"_s);
    StartScreenReader();
    const QString street = u"textEdit:street"_s, serial = u"textEdit:serial"_s;
    window.Click(Part(street, u"textEdit"_s));
    window.PressKey(Qt::Key_Backspace);
    WaitUntil([&] { return Node(Part(street, u"textEdit"_s))->text(QAccessible::Description) == u"Too short"_s; });

    const struct {
        QString Edit, Id;
        QAccessible::Role Role;
        QString Name;
        bool Checked, ReadOnly;
    } cases[] = {
        {u"singleSelectionEdit:outcome"_s, u"partly"_s, QAccessible::RadioButton, u"Partly done"_s, true, false},
        {u"singleSelectionEdit:outcome"_s, u"done"_s, QAccessible::RadioButton, u"Done"_s, false, false},
        {u"singleSelectionEdit:followUp"_s, u"call"_s, QAccessible::CheckBox, u"Call"_s, true, false},
        {u"singleSelectionEdit:followUp"_s, u"visit"_s, QAccessible::CheckBox, u"Visit"_s, false, false},
        {street, u"textEdit"_s, QAccessible::EditableText, u"Street"_s, false, false},
        {serial, u"textEdit"_s, QAccessible::EditableText, u"Serial number"_s, false, true},
    };
    EXPECT_EQ(Node(Part(u"singleSelectionEdit:fault"_s, u"dropdownInput"_s))->text(QAccessible::Description),
              u"Fault 7"_s)
        << "a dropdown without an assistive text is described by its choice";
    EXPECT_FALSE(Node(Part(u"singleSelectionEdit:fault"_s, u"dropdownInput"_s))->state().editable)
        << "a dropdown takes no typing";
    for (const auto& each : cases) {
        QAccessibleInterface* node = Node(Part(each.Edit, each.Id));
        ASSERT_TRUE(node) << each.Edit.toStdString() << " " << each.Id.toStdString();
        const QAccessible::State state = node->state();
        // Qt 6.4 reads every button as a button, whatever role it is given.
        if (each.Role == QAccessible::EditableText)
            EXPECT_EQ(node->role(), each.Role) << each.Id.toStdString();
        EXPECT_EQ(node->text(QAccessible::Name), each.Name);
        EXPECT_EQ(bool(state.checked), each.Checked) << each.Name.toStdString();
        EXPECT_EQ(bool(state.readOnly), each.ReadOnly) << each.Name.toStdString();
        if (each.Role == QAccessible::EditableText)
            EXPECT_EQ(bool(state.editable), !each.ReadOnly) << each.Name.toStdString();
        else
            EXPECT_TRUE(state.checkable) << each.Name.toStdString();
    }

    // What the window offers a screen reader: no raw value, no label that says its text twice,
    // and the validation text only as the field's description.
    QStringList names;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        names << name;
        if (node->role() == QAccessible::StaticText && !name.isEmpty()) {
            EXPECT_NE(node->text(QAccessible::Description), name) << name.toStdString();
        }
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(&window.Window()));
    for (const char* raw :
         {"partly", "call", "f7", "7", "SN-4411", "outcome", "followUp", "singleSelectionEdit:outcome", "Too short"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(raw))) << raw;
    EXPECT_TRUE(names.contains(u"Partly done"_s));

    // The message goes from the description once the field is valid again.
    window.Click(Part(street, u"textEdit"_s));
    window.PressKey(Qt::Key_M);
    WaitUntil([&] { return Node(Part(street, u"textEdit"_s))->text(QAccessible::Description).isEmpty(); });
}

TEST_F(EditAccessibilityTest, TheRowThatTheArrowsReachInAnOpenDropdownIsToldAsFocused) {
    ShowPageWithMenus(FormGenerator, {}, u"singleSelectionEdit:fault"_s);
    window.Click(Part(u"singleSelectionEdit:fault"_s, u"selectedOptionCaption"_s));
    QQuickItem* list = window.Find(u"dropdownMenuItems"_s);
    EXPECT_EQ(Node(window.Find(u"dropdownPanel"_s))->text(QAccessible::Name), u"Fault"_s) << "named after its edit";
    QQuickItem* row = window.Find(u"f8"_s, list);
    const auto reached = SpyOnAccessibleState(row, "focused");
    ASSERT_TRUE(reached);
    window.PressKey(Qt::Key_Down);
    EXPECT_TRUE(Node(row)->state().focused);
    EXPECT_TRUE(Node(window.Find(u"f7"_s, list))->state().selected) << "the choice stays selected";
    EXPECT_FALSE(Node(window.Find(u"f7"_s, list))->state().focused);
    EXPECT_EQ(reached->size(), 1) << "the move is sent";
    // The bus hears no move of the focus from Qt: the row says itself there.
    EXPECT_EQ(row->property("accessibleAnnouncement").toString(), u"Fault 8"_s);
    EXPECT_EQ(window.Find(u"f7"_s, list)->property("accessibleAnnouncement").toString(), u""_s);
}

// The row that Return would choose stands out from the chosen row above it and from the plain one below, as the
// edge of a control must (3:1), in either theme.
TEST_F(EditAccessibilityTest, TheRowUnderTheKeysStandsOutFromItsNeighboursInBothThemes) {
    ShowPageWithMenus(FormGenerator, {}, u"singleSelectionEdit:fault"_s);
    // What shows through a row without a fill of its own: the nearest opaque ground beneath it.
    const auto ground = [](QQuickItem* item) {
        for (QQuickItem* under = item->parentItem(); under; under = under->parentItem()) {
            const QColor color = under->property("color").value<QColor>();
            if (color.isValid() && color.alpha() == 255)
                return color;
        }
        return QColor(Qt::transparent);
    };
    const auto fill = [&](QQuickItem* each) {
        const QColor rest = each->property("restColor").value<QColor>();
        return rest.alpha() == 255 ? rest : ground(each);
    };
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        SCOPED_TRACE(theme == Theme::Dark ? "dark" : "light");
        window.Device().SetTheme(theme);
        window.Click(Part(u"singleSelectionEdit:fault"_s, u"selectedOptionCaption"_s));
        QQuickItem* list = window.Find(u"dropdownMenuItems"_s);
        window.PressKey(Qt::Key_Down);
        QQuickItem* row = window.Find(u"f8"_s, list);
        QQuickItem* outline = row->findChild<QQuickItem*>(u"highlight"_s);
        // The mark of the row: its outline where it has one, else its fill.
        const QColor edge = outline && outline->isVisible()
                                ? outline->property("border").value<QObject*>()->property("color").value<QColor>()
                                : fill(row);
        for (const QString& neighbour : {u"f7"_s, u"f9"_s}) {
            SCOPED_TRACE(neighbour.toStdString());
            EXPECT_GE(ColorContrast(edge, fill(window.Find(neighbour, list))), 3);
        }
        if (edge != fill(row))
            EXPECT_GE(ColorContrast(edge, fill(row)), 3) << "the outline shows on the row's own fill";
        window.SaveScreenshot(u"edits/dropdown-highlighted-row-"_s + (theme == Theme::Dark ? u"dark"_s : u"light"_s));
        window.PressKey(Qt::Key_Escape);
        WaitUntil([&] { return !window.IsShown(u"dropdownMenuItems"_s); });
    }
}

// Done, or Enter, ends the edit and leaves the focus at rest in its field: a screen reader must find that rest in the
// tree, under the field, and Tab must go on from the field rather than from the top of the window.
TEST_F(EditAccessibilityTest, AFieldWhoseEditEndedHoldsTheFocusInTheTreeAndTabGoesOnFromIt) {
    ShowPageWithMenus(FormGenerator, {}, u"singleSelectionEdit:fault"_s);
    StartScreenReader();
    QQuickItem* street = Part(u"textEdit:street"_s, u"textEdit"_s);
    window.Click(street);
    window.Type(u"s"_s);
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] {
        const QQuickItem* focused = window.Window().activeFocusItem();
        return focused && focused->objectName() == u"focusRest"_s;
    });
    QAccessibleInterface* rest = Node(window.Window().activeFocusItem());
    ASSERT_TRUE(rest);
    EXPECT_TRUE(rest->state().focused);
    EXPECT_EQ(rest->text(QAccessible::Name), u"Street"_s);
    ASSERT_TRUE(rest->parent());
    EXPECT_EQ(rest->parent(), Node(street));
    EXPECT_GE(rest->parent()->indexOfChild(rest), 0) << "the field does not count its rest among its children";
    bool found = false;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        found = found || node == rest;
        for (int index = 0; index < node->childCount() && !found; ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(&window.Window()));
    EXPECT_TRUE(found) << "the focused rest is not in the window's tree";

    const qreal below = street->mapToScene(QPointF(0, street->height())).y();
    window.PressKey(Qt::Key_Tab);
    window.Settle();
    const QQuickItem* next = window.Window().activeFocusItem();
    ASSERT_TRUE(next);
    EXPECT_GE(next->mapToScene(QPointF()).y(), below) << "Tab went to " << next->objectName().toStdString();
}

// Escape in a field or a long text leaves it, keeping what was typed, and only the next Escape closes the page.
TEST_F(EditAccessibilityTest, EscapeInAFieldLeavesTheFieldBeforeTheNextOneClosesThePage) {
    ShowPageWithMenus(FormGenerator, {}, u"singleSelectionEdit:fault"_s);
    int backs = 0;
    QObject::connect(static_cast<AppWindow*>(&window.Window()), &AppWindow::backRequested, [&] { ++backs; });
    const struct {
        QString Edit, Input, Typed;
    } cases[] = {{u"textEdit:street"_s, u"textEdit"_s, u"Elms"_s},
                 {u"longTextEdit:note"_s, u"longTextEdit"_s, u"Leaks!"_s}};
    for (const auto& field : cases) {
        SCOPED_TRACE(field.Edit.toStdString());
        backs = 0;
        QQuickItem* input = Part(field.Edit, field.Input);
        window.Click(input);
        window.PressKey(Qt::Key_End);
        window.Type(field.Typed.last(1));
        window.PressKey(Qt::Key_Escape);
        window.Settle();
        const QQuickItem* focused = window.Window().activeFocusItem();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), u"focusRest"_s);
        EXPECT_EQ(focused->parentItem(), input);
        EXPECT_EQ(backs, 0) << "the first Escape closed the page";
        WaitUntil([&] { return Committed().contains(field.Typed + u"/user"_s); });

        window.PressKey(Qt::Key_Escape);
        window.Settle();
        EXPECT_EQ(backs, 1);
    }
}

} // namespace
} // namespace Korvid
