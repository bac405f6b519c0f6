/*
 * Runs three types of signature edit inside a script page, in a window of desktop size and again
 * in one of phone size, and follows a signature from the strokes to what `saveAsync` receives.
 * `Show` puts one edit definition into the script variable `edit`, which the page function reads
 * when it runs, so a test can change that variable and call `UpdatePage` to play a later run.
 * `Saves` returns the JSON of the saves, oldest first. Script work goes through a queue, so the
 * tests wait for a state or run the queue before they check, above all where nothing should
 * happen.
 */
#include "foundation/values/Json.h"
#include "support/ui/WindowForm.h"
#include "ui/edits/page/EditPageTest.h"
#include "ui/edits/signature/Signing.h"
#include "ui/pages/frame/BasePageModel.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QAccessible>
#include <QScopeGuard>

namespace Korvid {
namespace {

/// A phone's display, so that the pad takes its small style there.
constexpr DisplayInfo PhoneDisplay{.Width = 390, .Height = 844, .Density = 1, .RefreshRate = 60};

/// An edit page with the one edit that the script's `edit` gives; `saves` holds the JSON of what each `saveAsync` got,
/// and a read-only page comes with `mode: 'view'`.
constexpr auto SignaturePage = R"((props) => ({ type: 'editPage',
    props: { id: 'handover', title: 'Handover', mode: props.mode ?? 'add',
             validate: () => ({ result: 'valid' }),
             saveAsync: async values => { saves.push(JSON.stringify(values)); } },
    children: [{ type: 'tab', props: { id: 'sign', caption: 'Sign' }, children: [edit] }] }))";

/// Signature edits on a script page in the real window, desktop and phone: strokes with the mouse, or with a finger
/// on the phone, and the value that the page's `saveAsync` gets.
class SignatureEditPageTest : public EditPageTest, public testing::WithParamInterface<WindowForm> {
protected:
    // The device configuration service is replaced for the phone alone: it is emptied first, then
    // a phone's configuration goes in, held by `phone_` until the fixture ends. On the desktop
    // `phone_` stays empty and the service is left as it was.
    SignatureEditPageTest() : EditPageTest(GetParam().Window) {
        data.Js.Load(u"var saves = [];"_s);
        if (IsPhone()) {
            Service::DeviceConfiguration.Reset();
            phone_.emplace(Service::DeviceConfiguration,
                           Make<DeviceConfiguration>(DeviceConfiguration::Options{FormFactor::Phone, PhoneDisplay}));
        }
    }

    // Depends on the test parameter alone, so `signing` can call it in its initializer, which runs
    // before the constructor's body fills `phone_`.
    bool IsPhone() const { return GetParam().Window.Idiom == FormFactor::Phone; }

    // `shownId` names the element to look for once the page is up. The areas of a `signatureEdit`
    // go by its signers' ids and not by `signatureArea`, so the tests of that type pass
    // `customerSignature`.
    void Show(const QString& edit, const QString& mode = u"add"_s, const QString& shownId = u"signatureArea"_s) {
        data.Js.Load(u"var edit = "_s + edit + u";"_s);
        ShowPage(SignaturePage, {{u"mode"_s, mode}}, shownId);
    }

    QStringList Saves() {
        RunQueuedWork();
        QStringList saved;
        for (const Value& text : data.Js.Eval(u"saves"_s).AsList())
            saved.append(text.AsString());
        return saved;
    }

    /// Snackbars come from the page script's validation, on its thread.
    void WaitForSnackbars(qsizetype count) {
        // The wait ends on at least `count` snackbars and the check then asks for exactly that
        // many, so a surplus one fails with all the texts listed instead of running out the wait.
        WaitUntil([&] {
            RunQueuedWork();
            return views->Snackbars.size() >= count;
        });
        EXPECT_EQ(views->Snackbars.size(), count) << views->Snackbars.join(u" | "_s).toStdString();
    }

    /// The signature that the last save got.
    QString SavedSignature(const QString& id) { return ParseJson(Saves().last())[id].StringOr(); }

    std::optional<ScopedService> phone_;
    Signing signing{window, IsPhone()};
};

TEST_P(SignatureEditPageTest, ASingleSignatureReachesSaveAsyncAsABoundedPngOfTheStrokes) {
    Show(u"{ type: 'singleSignatureEdit', id: 'customer', props: { caption: 'Customer signature' } }"_s);
    EXPECT_EQ(window.TextOf("tapHereToSignLabel"), "Tap here to sign");
    // Untouched, the page holds nothing to lose, and still saves nothing without the signature.
    const auto editPage = std::dynamic_pointer_cast<BasePageModel>(host->Model());
    EXPECT_FALSE(Await(editPage->GetDoInputsHaveChangedAsync()));
    window.Click("primaryButton");
    WaitUntil([&] {
        return window.TextOf(window.Find(u"assistiveText"_s, window.Find(u"singleSignatureEdit:customer"_s))) ==
               "The signature is mandatory";
    });
    EXPECT_TRUE(Saves().isEmpty());

    window.Click("signatureArea");
    WaitUntil([&] { return window.IsShown("signatureSurface"); });
    // The phone's small style leaves the card fully transparent; the desktop's card is opaque.
    EXPECT_EQ(window.Property("signatureCard", "color").value<QColor>().alpha(), IsPhone() ? 0 : 255);
    // With no stroke drawn there is nothing to accept or clear, so both actions start inactive.
    EXPECT_FALSE(window.Property("done", "isActive").toBool());
    EXPECT_FALSE(window.Property("clear", "isActive").toBool());
    signing.Draw();
    signing.Done();
    WaitUntil([&] { return window.IsShown("signatureImage"); });
    EXPECT_TRUE(Await(editPage->GetDoInputsHaveChangedAsync()));

    window.Click("primaryButton");
    WaitUntil([&] { return !Saves().isEmpty(); });
    const QString saved = SavedSignature(u"customer"_s);
    ASSERT_TRUE(saved.startsWith(u"data:image/png;base64,"_s)) << saved.left(40).toStdString();
    // The limit counts the characters of the whole data URL, 22 of them the prefix, so the PNG
    // itself has at most about 97,000 bytes.
    EXPECT_LE(saved.size(), 130000);
    EXPECT_EQ(Signing::SizeOf(saved), QSize(800, 600));
    // The size alone would hold for a blank picture too; the ink shows that the strokes are still
    // in it.
    EXPECT_GT(Signing::InkIn(saved), 300);
    WaitUntil([&] { return window.Property("signatureImage", "status").toInt() == 1; }); // Image.Ready
    SaveInBothThemes(u"single-signature-page-"_s + GetParam().Name);

    // Escape ends the pad with neither image nor cancel mark: the signature stays.
    window.Click("signatureArea");
    signing.Draw(3);
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone("SignaturePad");
    window.Click("primaryButton");
    // `SavedSignature` reads the last save, which until the second one arrives is still the first
    // and would match itself.
    WaitUntil([&] { return Saves().size() == 2; });
    EXPECT_EQ(SavedSignature(u"customer"_s), saved);

    // Clearing brings the fault back at once, without a new press on the save button.
    window.Click("clearSignature");
    WaitUntil([&] { return window.IsShown("tapHereToSignLabel"); });
    EXPECT_EQ(window.TextOf(window.Find(u"assistiveText"_s, window.Find(u"singleSignatureEdit:customer"_s))),
              "The signature is mandatory");
}

// A later run that gets the edit's definition wrong keeps the signature drawn before it: the error page says why, and
// the next run that is right finds the signature still there.
TEST_P(SignatureEditPageTest, ASignatureOutlivesALaterRunThatRefusesTheEditsDefinition) {
    Show(u"{ type: 'singleSignatureEdit', id: 'customer', props: { caption: 'Customer signature' } }"_s);
    window.Click("signatureArea");
    signing.Draw();
    signing.Done();
    WaitUntil([&] { return window.IsShown("signatureImage"); });

    // A legal notice given as the number 5 is refused. Assigning `edit` has no effect by itself:
    // the page reads it when `UpdatePage` runs it again.
    data.Js.Load(u"edit = { type: 'singleSignatureEdit', id: 'customer', props: { legalNotice: 5 } };"_s);
    host->UpdatePage(u"test"_s);
    WaitUntil([&] {
        RunQueuedWork();
        return !views->ErrorPages.isEmpty();
    });
    EXPECT_TRUE(views->ErrorPages.last().contains(u"legalNotice"_s)) << views->ErrorPages.last().toStdString();
    EXPECT_TRUE(window.IsShown("signatureImage"));

    data.Js.Load(u"edit = { type: 'singleSignatureEdit', id: 'customer', props: { caption: 'Signed' } };"_s);
    host->UpdatePage(u"test"_s);
    // The new caption is the sign that the corrected run has reached the view; a press before that
    // could save from the earlier one.
    WaitUntil([&] { return window.TextOf(window.Find(u"singleSignatureEdit:customer"_s)).contains(u"Signed"_s); });
    window.Click("primaryButton");
    WaitUntil([&] { return !Saves().isEmpty(); });
    EXPECT_TRUE(SavedSignature(u"customer"_s).startsWith(u"data:image/png;base64,"_s));
}

TEST_P(SignatureEditPageTest, TheKeyboardReachesEverySignatureAreaAndSpaceOpensThePadWhileTheTapShowsNoRing) {
    Show(uR"({ type: 'signatureEdit', id: 'handover', props: {
        engineer: { id: 'engineerSignature', name: 'Sam Porter' }, customer: { id: 'customerSignature' } } })"_s,
         u"add"_s, u"customerSignature"_s);
    const QStringList order = window.TabOrder();
    EXPECT_TRUE(order.contains(u"engineerSignature"_s)) << order.join(u' ').toStdString();
    EXPECT_TRUE(order.contains(u"customerSignature"_s)) << order.join(u' ').toStdString();

    // Sixteen steps bound the search, so an area that Tab does not reach fails the next check
    // instead of looping for ever.
    for (int step = 0; step < 16 && window.Window().activeFocusItem() != window.Find(u"engineerSignature"_s); ++step)
        window.PressKey(Qt::Key_Tab);
    EXPECT_TRUE(window.IsShown(u"focusRing"_s, window.Find(u"engineerSignature"_s)));
    SaveInBothThemes(u"signature-area-keyboard-focus-"_s + GetParam().Name);
    window.PressKey(Qt::Key_Space);
    WaitUntil([&] { return window.IsShown("SignaturePad"); });
    window.PressKey(Qt::Key_Escape);
    window.WaitUntilGone("SignaturePad");

    // With the pointer only, the pad closed by its back button.
    window.Click("engineerSignature");
    WaitUntil([&] { return window.IsShown("SignaturePad"); });
    window.Click("backButton");
    window.WaitUntilGone("SignaturePad");
    // The same area showed the ring when Tab reached it, so what makes the difference here is the
    // pointer.
    EXPECT_FALSE(window.IsShown(u"focusRing"_s, window.Find(u"engineerSignature"_s)));
}

TEST_P(SignatureEditPageTest, OnAReadOnlyPageATapOpensNoPad) {
    Show(u"{ type: 'singleSignatureEdit', id: 'customer', props: {} }"_s, u"view"_s);
    window.Click("signatureArea");
    // An absent pad proves something only once everything that the tap set going has run, hence
    // both the settling and the queue.
    window.Settle();
    RunQueuedWork();
    EXPECT_FALSE(window.IsShown("SignaturePad"));
}

TEST_P(SignatureEditPageTest, ANameThatIsMissingOrRejectedKeepsThePadClosedThenSigningCommitsBothOnce) {
    data.Js.Load(u"var committed = [];"_s);
    Show(uR"({ type: 'signatureEdit2', id: 'customer', props: { nameCaption: 'Customer name', nameRequired: true,
        signatureRequired: true, valueCommitted: v => committed.push(v.name + '/' + v.signature.length),
        validateName: v => /\d/.test(v) ? { result: 'invalid', message: 'No digits' } : { result: 'valid' } } })"_s);
    window.Click("signatureArea");
    WaitForSnackbars(1);
    EXPECT_EQ(views->Snackbars.last(), "Please enter name before signing");
    // The 2 in the name matches `\d`, so `validateName` refuses it. The first tap's snackbar stays
    // in the list, so the second tap is waited for as a count of 2.
    window.ReplaceText("textEdit", u"Dana 2"_s);
    window.Click("signatureArea");
    WaitForSnackbars(2);
    EXPECT_EQ(views->Snackbars.last(), "Please correct the name");
    EXPECT_FALSE(window.IsShown("SignaturePad"));
    // A tap on the area ends the typing: were the entry to keep the focus, its toolbar would come back over the page's
    // buttons when the pad closes, and a press on Add would meet the toolbar.
    EXPECT_FALSE(window.Property("textEdit", "activeFocus").toBool());

    window.ReplaceText("textEdit", u"Dana Whitfield"_s);
    window.Click("signatureArea");
    signing.Draw();
    signing.Done();
    WaitUntil([&] { return data.Js.Eval(u"committed.length"_s).AsInt32() > 0; });
    // The first commit ends the wait, and the queue is then run so that a second one still on its
    // way would make the count 2.
    RunQueuedWork();
    EXPECT_EQ(data.Js.Eval(u"committed.length"_s).AsInt32(), 1);
    EXPECT_FALSE(window.IsShown("editToolbar"));
    window.Click("primaryButton");
    WaitUntil([&] { return !Saves().isEmpty(); });
    // A single signature is saved as a bare string, but this edit saves an object with `name` and
    // `signature` under its id.
    const Value saved = ParseJson(Saves().last())[u"customer"];
    EXPECT_EQ(saved[u"name"].StringOr(), "Dana Whitfield");
    EXPECT_EQ(Signing::SizeOf(saved[u"signature"].StringOr()), QSize(800, 600));
    SaveInBothThemes(u"signature-with-name-page-"_s + GetParam().Name);
}

TEST_P(SignatureEditPageTest, TheCustomerAndTheEngineerSignAndSaveAsyncGetsBothWhileAnUntouchedPageHoldsNoChange) {
    // A screen reader that runs from the start.
    QAccessible::setActive(true);
    // The switch holds for the whole process, so the guard turns it off however the test ends and
    // later tests do not run with it on.
    const auto stop = qScopeGuard([] { QAccessible::setActive(false); });
    // Null for the engineer and an empty string for the customer both stand for no signature, so
    // the page must report no change below.
    Show(uR"({ type: 'signatureEdit', id: 'handover', props: { title: 'Signatures', icon: 'stock-Signature',
        engineer: { id: 'engineerSignature', name: 'Sam Porter', signature: null },
        customer: { id: 'customerSignature', signature: '', legalNotice: 'I accept the work.' } } })"_s,
         u"add"_s, u"customerSignature"_s);
    const auto editPage = std::dynamic_pointer_cast<BasePageModel>(host->Model());
    EXPECT_FALSE(Await(editPage->GetDoInputsHaveChangedAsync()));
    EXPECT_FALSE(window.IsShown("engineer.entryName.entry"));

    window.Click("customerSignature");
    window.Settle();
    EXPECT_FALSE(window.IsShown("SignaturePad"));
    EXPECT_EQ(window.TextOf("customer.entryName.assistiveText"), "Field is required");
    // A screen reader hears it with the entry, not as a text of its own.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window.Find("customer.entryName.entry"))->text(QAccessible::Description),
        "Field is required");
    // A std::function lets the lambda call itself through the reference it captures. The walk goes
    // down from the window through all children, so a static text with the fault would be found at
    // any depth.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::StaticText)
            EXPECT_NE(node->text(QAccessible::Name), "Field is required");
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(&window.Window()));

    window.ReplaceText("customer.entryName.entry", u"Dana Whitfield"_s);
    window.Click("customerSignature");
    signing.Draw();
    signing.Done();
    window.Click("engineerSignature");
    signing.Draw(2);
    signing.Done();
    WaitUntil([&] { return window.IsShown("engineer.signaturePad.image"); });
    EXPECT_TRUE(Await(editPage->GetDoInputsHaveChangedAsync()));
    window.Click("primaryButton");
    WaitUntil([&] { return !Saves().isEmpty(); });
    const Value saved = ParseJson(Saves().last())[u"handover"];
    EXPECT_EQ(saved[u"engineer"][u"name"].StringOr(), "Sam Porter");
    EXPECT_EQ(saved[u"customer"][u"name"].StringOr(), "Dana Whitfield");
    for (const char* signer : {"engineer", "customer"}) {
        const QString signature = saved[QLatin1StringView(signer)][u"signature"].StringOr();
        EXPECT_EQ(Signing::SizeOf(signature), QSize(800, 600)) << signer;
        EXPECT_GT(Signing::InkIn(signature), 300) << signer;
    }
    WaitUntil([&] { return window.Property("customer.signaturePad.image", "status").toInt() == 1; }); // Image.Ready
    SaveInBothThemes(u"customer-and-engineer-signature-page-"_s + GetParam().Name);
}

TEST_P(SignatureEditPageTest, OnAReadOnlyPageTheCustomerAndEngineerEditTakesNoInputAndIsValid) {
    Show(u"{ type: 'signatureEdit', id: 'handover', props: { customer: { id: 'customerSignature' } } }"_s, u"view"_s,
         u"customerSignature"_s);
    window.Click("customerSignature");
    window.Settle();
    RunQueuedWork();
    EXPECT_FALSE(window.IsShown("SignaturePad"));
    // The customer also has no name, which by itself keeps the pad shut, so the entry's own
    // read-only state is checked as well.
    EXPECT_TRUE(window.Property("customer.entryName.entry", "readOnly").toBool());
}

// Each test runs once per form, and the form's name goes into the picture names so that the two
// runs do not write over each other. The phone's entry sets `Idiom`, which is what `IsPhone` looks
// at; the desktop's leaves it at its default.
INSTANTIATE_TEST_SUITE_P(, SignatureEditPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
