/*
 * Shows small QML scenes in a real window, audits the window and compares the listed controls,
 * faults and notes with what the scene was built to provoke. Most scenes pair items that must be
 * reported with near misses that must not be, so a rule that turns too strict fails as surely as
 * one that turns too lax. Where the keyboard focus decides the outcome, a test sets it before the
 * audit. The last test reads the same audit as text, through a local socket.
 */
#include "accessibility/ControlAudit.h"

#include "accessibility/AuditServer.h"
#include "support/ui/TestWindow.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// One of each kind of item that the audit tells apart, in a column of 20-pixel rows.
constexpr char Screen[] = R"(
Column {
    component Row: Rectangle { width: 100; height: 20 }
    Row { objectName: "save"; activeFocusOnTab: true; Accessible.role: Accessible.Button; Accessible.name: "Save" }
    Row { objectName: "nameless"; activeFocusOnTab: true; Accessible.role: Accessible.CheckBox }
    Row { objectName: "pointerOnly"; Accessible.role: Accessible.Button; Accessible.name: "Send"
          MouseArea { anchors.fill: parent } }
    Row { objectName: "disabled"; enabled: false; Accessible.role: Accessible.Button; Accessible.name: "Off" }
    Row { objectName: "roleless"; MouseArea { anchors.fill: parent } }
    Row { objectName: "editFrame"; TapHandler {}
          Rectangle { objectName: "edit"; width: 50; height: 20; activeFocusOnTab: true
                      Accessible.role: Accessible.EditableText; Accessible.name: "Note" }
          Rectangle { anchors.fill: parent; color: "transparent"; border.width: 1 } }
    Row { objectName: "tapped"; TapHandler {} }
    Row { objectName: "hoverOnly"; MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton } }
    Row { objectName: "tag"; activeFocusOnTab: true; Accessible.role: Accessible.StaticText; Accessible.name: "Open" }
    Row { objectName: "bareStop"; activeFocusOnTab: true }
    Row { objectName: "row"; Accessible.role: Accessible.ListItem; Accessible.name: "Pump" }
    Row { objectName: "hidden"; visible: false; activeFocusOnTab: true; Accessible.role: Accessible.Button }
    Row { objectName: "card"; activeFocusOnTab: true; Accessible.role: Accessible.Button; Accessible.name: "Order"
          Rectangle { objectName: "cardTap"; width: 10; height: 10; TapHandler {} } }
    Row { objectName: "barrier"; MouseArea { anchors.fill: parent; Accessible.ignored: true } }
    Row { objectName: "tabs"; activeFocusOnTab: true; Accessible.role: Accessible.PageTabList; Accessible.name: "Tabs"
          TapHandler {}
          Rectangle { objectName: "tab"; width: 50; height: 20; Accessible.role: Accessible.PageTab
                      Accessible.name: "Parts" } }
    Item { width: 100; height: 20
           Row { objectName: "covered"; activeFocusOnTab: true; Accessible.role: Accessible.Button
                 Accessible.name: "Below" }
           MouseArea { anchors.fill: parent; Accessible.ignored: true } }
    Item { width: 100; height: 20
           Row { objectName: "underBackButton"; activeFocusOnTab: true; Accessible.role: Accessible.Button
                 Accessible.name: "Above" }
           MouseArea { anchors.fill: parent; acceptedButtons: Qt.BackButton } }
    Item { width: 100; height: 20
           Row { objectName: "underTouchOnly"; activeFocusOnTab: true; Accessible.role: Accessible.Button
                 Accessible.name: "Touched" }
           Item { anchors.fill: parent; PointHandler { acceptedDevices: PointerDevice.TouchScreen } } }
    Item { width: 100; height: 20
           Item { width: 100; height: 10; clip: true
                  Row { objectName: "scrolledAway"; y: 10; activeFocusOnTab: true; Accessible.role: Accessible.Button
                        Accessible.name: "Far" } }
           MouseArea { y: 10; width: 100; height: 30; Accessible.ignored: true } }
    Row { objectName: "unavailable"; property bool canExecute: false; Accessible.role: Accessible.Button
          Accessible.name: "Clear"; MouseArea { anchors.fill: parent } }
}
)";

// Compares part of a QString, so an expected text may stop before the end of a message. Inside
// ElementsAre or UnorderedElementsAre the number of messages must still match, so an extra fault
// fails the test.
MATCHER_P(Says, text, "") {
    return arg.contains(QString::fromUtf8(text));
}

// Keeps the order of the audit, so ElementsAre on the result checks the order as well as the
// items.
QStringList ItemsOf(const QList<AuditedControl>& controls) {
    QStringList items;
    for (const AuditedControl& control : controls)
        items << control.Item;
    return items;
}

// Gives each test a fresh window with the whole Screen in it, so a focus that one test moves can't
// reach the next. The expected lists below depend on the items of Screen, their order and their
// rows: a new item there may change several of them.
class ControlAuditTest : public testing::Test {
protected:
    ControlAuditTest() { window.ShowQml(Screen); }

    TestWindow window;
};

TEST_F(ControlAuditTest, FindsTheControlsThatAScreenReaderOrTheKeyboardCannotUse) {
    const ControlAudit audit = ControlAudit::Of(window.Window());

    // The controls come in the order in which Screen declares them, not in Tab order. Items
    // without a role, the plain text "tag", the list item "row" and the invisible "hidden" are
    // left out, and of the tab list only its "tab" counts. A control that can't be used now, such
    // as "disabled" or "unavailable", is still listed.
    EXPECT_THAT(ItemsOf(audit.Controls),
                ElementsAre("save", "nameless", "pointerOnly", "disabled", "edit", "card", "tab", "covered",
                            "underBackButton", "underTouchOnly", "scrolledAway", "unavailable"));
    // The near misses matter as much as these six. "unavailable" takes clicks and is no Tab stop,
    // like "pointerOnly", but its canExecute is false. "cardTap" lies within a button, "editFrame"
    // holds the edit field, and "hoverOnly" accepts no button. The areas over "underBackButton"
    // and "underTouchOnly" don't take an ordinary mouse click, and "scrolledAway" lies outside its
    // clipping parent, so what is above it there doesn't count. The position of "covered" follows
    // from the Column, which gives the invisible "hidden" no row: 14 visible rows of 20 pixels
    // come before it, hence 280.
    EXPECT_THAT(audit.Faults,
                UnorderedElementsAre(
                    Says("no name: CheckBox nameless at 0,20 100x20"), Says("not reached by Tab: Button 'pointerOnly'"),
                    Says("takes clicks but is no control: MouseArea in roleless"),
                    Says("takes clicks but is no control: tapped"), Says("without a role and a name: bareStop"),
                    Says("reached by Tab under other items: covered at 0,280 100x20, under MouseArea")));
    // Text with a role and a name that merely stops Tab is a note and no fault, unlike "bareStop",
    // which has neither.
    EXPECT_THAT(audit.Notes, ElementsAre(Says("a Tab stop that does nothing: StaticText 'tag'")));
}

TEST_F(ControlAuditTest, FollowsTabAsTheKeyboardDoesAndLeavesTheFocusWhereItWas) {
    // Starts in the middle of the chain, so that an audit which left the focus at the first or the
    // last stop would be noticed.
    window.Find("tag")->forceActiveFocus();
    const ControlAudit audit = ControlAudit::Of(window.Window());
    ASSERT_EQ(window.Window().activeFocusItem()->objectName(), "tag");

    // Reachable is true for "tab" although Tab itself stops only at "tabs", its list. "bareStop",
    // "tabs" and "tag" are Tab stops too but are missing here, because the audit doesn't list them
    // as controls.
    QStringList reached;
    for (const AuditedControl& control : audit.Controls) {
        if (control.Reachable)
            reached << control.Item;
    }
    EXPECT_THAT(reached, ElementsAre("save", "nameless", "edit", "card", "tab", "covered", "underBackButton",
                                     "underTouchOnly", "scrolledAway"));
    // The order begins behind the focused "tag", wraps round after "scrolledAway" to "save" and
    // ends at "tag" again. It therefore holds only while the focus is still on "tag".
    EXPECT_THAT(window.TabOrder(), ElementsAre("bareStop", "card", "tabs", "covered", "underBackButton",
                                               "underTouchOnly", "scrolledAway", "save", "nameless", "edit", "tag"));
}

// Each control here can be reached by Tab and has a role, so its name is the only thing that can
// be at fault.
TEST(ControlAuditNamesTest, AControlThatAScreenReaderWouldCallByAnIdIsAFaultUnlessItShowsThatName) {
    TestWindow window;
    window.ShowQml(R"(
        Column {
            component Control: Rectangle {
                width: 100; height: 20; activeFocusOnTab: true; Accessible.role: Accessible.Button }
            Control { objectName: "primaryAction"; Accessible.name: "primaryAction" }
            Control { objectName: "overview"; Accessible.name: "tab:overview" }
            Control { objectName: "popup"; Accessible.name: "assistant.popup" }
            Control { objectName: "back"; Accessible.name: "back" }
            Control { objectName: "save"; Accessible.name: "Complete order" }
            Control { objectName: "closeButton"; Accessible.name: "Close" }
            Control { objectName: "time"; Accessible.name: "Time" }
            Control { objectName: "Logout"; Accessible.name: "Logout" }
            Control { objectName: "due"; Accessible.name: "09:30" }
            Control { objectName: "6718e003"; Accessible.name: "meter-readings"; Text { text: "meter-readings" } }
            Control { objectName: "log.txt"; Accessible.name: "log.txt"; Text { text: "log.txt" } }
            Control { objectName: "unshown"; Accessible.name: "unshown"; Text { visible: false; text: "unshown" } }
        })");

    const ControlAudit audit = ControlAudit::Of(window.Window());
    // A name is at fault when it reads like an identifier: "primaryAction", "tab:overview",
    // "assistant.popup", or "back", which repeats the objectName in lower case. "Logout" repeats
    // it too but is written as a word, and "09:30" has a colon but is a time. "meter-readings" and
    // "log.txt" pass because a visible Text shows the same words; the Text of "unshown" is
    // invisible and so doesn't excuse it.
    EXPECT_THAT(audit.Faults,
                UnorderedElementsAre(Says("named by an id: Button 'primaryAction'"),
                                     Says("named by an id: Button 'overview' named 'tab:overview'"),
                                     Says("named by an id: Button 'popup'"), Says("named by an id: Button 'back'"),
                                     Says("named by an id: Button 'unshown'")));
}

// "under" is a Tab stop without a role and a name, which is a fault on an ordinary screen, as
// "bareStop" shows. An empty list of faults therefore proves that the audit passed over what lies
// outside the overlay.
TEST(ControlAuditOverlayTest, AuditsOnlyTheOverlayThatHoldsTheKeyboard) {
    TestWindow window;
    window.ShowQml(R"(
        Item {
            Rectangle { objectName: "under"; width: 50; height: 20; activeFocusOnTab: true }
            OverlayView {
                anchors.fill: parent
                Rectangle { objectName: "retry"; width: 50; height: 20; activeFocusOnTab: true
                            Accessible.role: Accessible.Button; Accessible.name: "Retry" }
            }
        })");
    // The overlay counts only because the focus is inside it.
    window.Find("retry")->forceActiveFocus();

    const ControlAudit audit = ControlAudit::Of(window.Window());
    EXPECT_THAT(ItemsOf(audit.Controls), ElementsAre("retry"));
    EXPECT_THAT(audit.Faults, testing::IsEmpty());
}

// The same scene is audited twice, and only the focus differs. The anchorView property ties the
// dropdown to its input.
TEST(ControlAuditDropdownTest, ADropdownBelongsToTheInputItHangsUnderWhileThatInputHasTheKeys) {
    TestWindow window;
    window.ShowQml(R"(
        Item {
            width: 200; height: 100
            component Control: Rectangle { width: 100; height: 20; activeFocusOnTab: true }
            Control { id: field; objectName: "field"; Accessible.role: Accessible.ComboBox; Accessible.name: "Fault" }
            Control { objectName: "next"; y: 30; Accessible.role: Accessible.Button; Accessible.name: "Next" }
            Control { objectName: "other"; x: 100; Accessible.role: Accessible.Button; Accessible.name: "Other" }
            Item {
                property Item anchorView: field
                z: 1; y: 20; width: 100; height: 40
                MouseArea { anchors.fill: parent; Accessible.ignored: true }
                Rectangle { objectName: "fuse"; width: 100; height: 20; Accessible.role: Accessible.Button
                            Accessible.name: "Fuse" }
            }
        })");

    window.Find("field")->forceActiveFocus();
    // The dropdown covers 20 to 60 and so hides "next" at 30 to 50, and "fuse" in it is no Tab
    // stop. Neither is a fault while "field" has the focus.
    EXPECT_THAT(ControlAudit::Of(window.Window()).Faults, testing::IsEmpty());
    window.Find("other")->forceActiveFocus();
    // With the focus on "other", the dropdown is judged like any other item, and both findings
    // appear.
    EXPECT_THAT(ControlAudit::Of(window.Window()).Faults,
                UnorderedElementsAre(Says("not reached by Tab: Button 'fuse'"),
                                     Says("reached by Tab under other items: next")));
}

// A page's list of 200 pixels under a header of 40 and a footer of 50, as a scroll view that the keeper asks to reveal
// what gets the focus, here one that stays where it is: what the user sees of it is 40 to 150.
TEST(ControlAuditFocusTest, TheFocusMustLieWhereTheHeaderAndTheFooterLeaveTheListVisible) {
    TestWindow window;
    window.ShowQml(R"(
        Item { Item {
            objectName: "list"; width: 200; height: 200; clip: true
            property real topInset: 40
            property real bottomInset: 50
            function reveal(item) {}
            component Field: Rectangle { width: 100; height: 30; activeFocusOnTab: true
                                         Accessible.role: Accessible.Button }
            Field { objectName: "underHeader"; y: 20; Accessible.name: "Customer" }
            Field { objectName: "top"; y: 40; Accessible.name: "Street" }
            Field { objectName: "bottom"; y: 120; Accessible.name: "City" }
            Field { objectName: "underFooter"; y: 140; Accessible.name: "Follow-up" }
            Field { objectName: "below"; y: 170; height: 30; Accessible.name: "Phone" }
            Field { objectName: "tall"; x: 100; height: 200; Accessible.name: "Report" }
        } })");
    // "top" spans 40 to 70 and "bottom" 120 to 150, so both touch an edge of the visible part and
    // still fit. "underHeader" begins at 20 and "underFooter" ends at 170, so each is partly
    // covered, which is enough for a fault. "tall" has 200 pixels where only 110 are visible; it
    // can't fit wherever the list is scrolled, so it is accepted.
    const struct {
        const char* Focused;
        bool IsHidden;
    } cases[] = {{"underHeader", true}, {"top", false},  {"bottom", false},
                 {"underFooter", true}, {"below", true}, {"tall", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Focused);
        window.Find(QString::fromUtf8(each.Focused))->forceActiveFocus();
        // Looks at the faults about the focus alone; whatever else the audit finds in this scene
        // doesn't matter here.
        const QStringList faults = ControlAudit::Of(window.Window()).Faults.filter(u"the focus"_s);
        if (each.IsHidden)
            EXPECT_THAT(faults, ElementsAre(Says("the focus is under the header or the footer of list")));
        else
            EXPECT_THAT(faults, testing::IsEmpty());
    }
}

TEST_F(ControlAuditTest, AnswersEachConnectionWithTheAuditOfTheShownWindows) {
    const QTemporaryDir folder;
    // Declared after the folder, so the server is gone before the folder that holds its socket is
    // removed.
    const AuditServer server(folder.filePath(u"audit"_s));
    QLocalSocket client;
    client.connectToServer(folder.filePath(u"audit"_s));
    // The line that the client sends comes back as the title of the report, after "screen".
    client.write("05-order\n");
    // The server closes the connection after its report, so the disconnect marks the end of the
    // text. What has arrived stays readable after it.
    WaitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; });

    const QString report = QString::fromUtf8(client.readAll());
    // Fixes the first two lines in full, as a reader of the report would parse them; the faults
    // come later and are only searched for.
    EXPECT_TRUE(
        report.startsWith(u"screen 05-order\ncontrol Button 'save' named 'Save' at 0,0 100x20, reached by Tab\n"))
        << report.toStdString();
    EXPECT_THAT(report.toStdString(), HasSubstr("\nFAULT no name: CheckBox nameless"));
}

} // namespace
} // namespace Korvid
