/*
 * Drives an edit that pairs a customer's name with a signature, partly through its model alone and
 * partly through a window with clicks and strokes. `EditOf` builds and updates just the model,
 * while `Show` also puts the view in the window, so a test that looks for elements has to begin
 * with `Show`. Committed values gather in the script's `committed` list together with their
 * source, and `Heard` reads that list back. Name and signature form one value: a bad name holds
 * the pad shut, and signing commits both together.
 */
#include "foundation/values/Json.h"
#include "ui/edits/signature/ShownSignatureEditTest.h"
#include "ui/edits/signature/named/SignatureEdit2ViewModel.h"
#include "ui/elements/factory/UiFactory.h"

namespace Korvid {
namespace {

/// A customer's name, which must be given and at most 20 characters long, over a required signature.
constexpr auto CustomerSignature = uR"(({ nameCaption: 'Customer name', nameRequired: true, signatureRequired: true,
    legalNotice: 'I accept the work.', valueCommitted: record,
    validateName: name => name.length <= 20 ? { result: 'valid' } : { result: 'invalid', message: 'Too long' } }))";

class SignatureEdit2Test : public ShownSignatureEditTest<SignatureEdit2Model, SignatureEdit2ViewModel> {
protected:
    SignatureEdit2Test() : ShownSignatureEditTest(u"customer"_s, u"SignatureEdit2View"_s) {}

    /// What the page script heard, as JSON texts with the signature's length in place of the signature.
    QStringList Heard() {
        // Commits may still be waiting in the queue, so it is run before the script's list is
        // read.
        RunQueuedWork();
        QStringList heard;
        // Object.assign copies the value into a fresh object, so the recorded one stays as it was,
        // and the replaced `signature` keeps its place before `name`. A commit without a signature
        // would read null there.
        for (const Value& text : js.Eval(uR"(committed.map(([value, source]) => JSON.stringify(Object.assign({},
                                     value, { signature: value.signature?.length ?? null })) + '/' + source))"_s)
                                     .AsList())
            heard.append(text.AsString());
        return heard;
    }

    QString NameAssistiveText() {
        return window_.TextOf(window_.Find(u"assistiveText"_s, window_.Find(u"nameInput"_s)));
    }

    ScopedService factory_{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
};

TEST_F(SignatureEdit2Test, ThePadOpensOnlyForAValidNameWhichItPrintsAndSigningCommitsBothOnce) {
    const auto edit = Show(QString::fromUtf16(CustomerSignature));
    EXPECT_EQ(window_.TextOf(window_.Find(u"caption"_s, window_.Find(u"nameInput"_s))), "Customer name");

    window_.Click("signatureArea");
    WaitUntil([&] { return views_->Snackbars.size() == 1; });
    EXPECT_EQ(views_->Snackbars.last(), "Please enter name before signing");
    EXPECT_EQ(NameAssistiveText(), "Please enter name before signing");
    EXPECT_FALSE(window_.IsShown("SignaturePad"));

    // A name of spaces is missing to the field, but the user typed one, and the snackbar asks for it to be corrected.
    struct Case {
        QString Name, Field;
    };
    // The long name has 36 characters, over the limit of 20, so `validateName` answers 'Too long'.
    // Both refused names give the same snackbar, while the field tells the particular fault.
    for (const Case& c : {Case{u"   "_s, u"Please enter name before signing"_s},
                          Case{u"Dana Whitfield of the Northern Works"_s, u"Too long"_s}}) {
        // The count is taken before the tap because both snackbars read the same: only one more
        // entry proves that this tap raised its own.
        const qsizetype shown = views_->Snackbars.size();
        window_.ReplaceText("textEdit", c.Name);
        window_.Click("signatureArea");
        WaitUntil([&] { return views_->Snackbars.size() == shown + 1; });
        EXPECT_EQ(views_->Snackbars.last(), "Please correct the name") << c.Name.toStdString();
        EXPECT_EQ(NameAssistiveText(), c.Field);
        EXPECT_FALSE(window_.IsShown("SignaturePad"));
    }
    EXPECT_TRUE(Heard().isEmpty());

    window_.ReplaceText("textEdit", u"Dana Whitfield"_s);
    window_.Click("signatureArea");
    signing_.Draw();
    EXPECT_EQ(window_.TextOf("signerName"), "Dana Whitfield");
    EXPECT_EQ(window_.TextOf("legalNotice"), "I accept the work.");
    signing_.Done();
    WaitUntil([&] { return !Heard().isEmpty(); });
    const QString signature = edit->CurrentValue()[u"signature"].AsString();
    // The one entry holds both parts. Had the name been committed when it was typed, an earlier
    // entry with a null signature would stand before it.
    EXPECT_EQ(Heard(), QStringList{uR"({"signature":%1,"name":"Dana Whitfield"}/user)"_s.arg(signature.size())});
    EXPECT_EQ(Signing::SizeOf(signature), QSize(800, 600));
    EXPECT_TRUE(edit->IsValid());
    EXPECT_FALSE(edit->IsCurrentValueEqualsInitialValue());
    WaitUntil([&] { return window_.Property("signatureImage", "status").toInt() == 1; }); // Image.Ready
    window_.SaveInBothThemes(u"edits/signature-with-name"_s);
}

TEST_F(SignatureEdit2Test, AbsentCaptionsTakeTheDefaultsAndAnEmptyOneStaysEmpty) {
    struct Case {
        QString Props, Name, Signature;
    };
    // An absent `nameCaption` gives 'Name', yet an empty string is a caption of its own and must
    // not fall back to the default.
    for (const Case& c : {Case{u"({})"_s, u"Name"_s, u"Signature"_s},
                          Case{u"({ nameCaption: '', signatureCaption: 'Customer' })"_s, u""_s, u"Customer"_s}}) {
        const auto edit = EditOf(c.Props);
        EXPECT_EQ(edit->TextEditModel()->Caption(), c.Name) << c.Props;
        EXPECT_EQ(edit->SingleSignatureEditModel()->Caption(), c.Signature) << c.Props;
    }
}

TEST_F(SignatureEdit2Test, AScriptSetsOnlyTheNameAndAnUntouchedEditIsUnchanged) {
    const auto edit = EditOf(u"({ name: 'Ann', valueCommitted: record })"_s);
    EXPECT_TRUE(edit->IsCurrentValueEqualsInitialValue());
    EXPECT_EQ(ToJsonString(edit->CurrentValue()), R"({"signature":null,"name":"Ann"})");
    EXPECT_EQ(ToJsonString(edit->OriginalValue()), R"({"signature":null,"name":"Ann"})");
    // Later runs keep the name that the first one gave.
    Update(*edit, u"({ name: 'Eve' })"_s);
    EXPECT_EQ(edit->TextEditModel()->Value(), "Ann");

    struct Case {
        QString Pushed, Name;
    };
    // The pushes run in order on one edit. A plain string is taken as the name, an object gives
    // its `name` while its signature is passed over, and the number 42 is neither, so 'Cy' from
    // the push before it stays.
    for (const Case& c :
         {Case{u"'Bo'"_s, u"Bo"_s}, Case{u"({ name: 'Cy', signature: 'data:image/png;base64,AA==' })"_s, u"Cy"_s},
          Case{u"42"_s, u"Cy"_s}}) {
        Await(edit->UpdateValueAsync(js.Eval(c.Pushed)));
        EXPECT_EQ(edit->TextEditModel()->Value(), c.Name) << c.Pushed;
    }
    EXPECT_TRUE(edit->SingleSignatureEditModel()->Value().isNull());
    EXPECT_FALSE(edit->IsCurrentValueEqualsInitialValue());
}

TEST_F(SignatureEdit2Test, ARequirementThatALaterRunAddsShowsAtOnce) {
    const auto edit = Show(u"({})"_s);
    EXPECT_TRUE(edit->IsValid());
    Update(*edit, u"({ nameRequired: true })"_s);
    EXPECT_FALSE(edit->IsValid());
    // Neither a tap nor typing comes before this: the new requirement alone has to bring up the
    // text.
    WaitUntil([&] { return NameAssistiveText() == "Please enter name before signing"; });
}

TEST_F(SignatureEdit2Test, ReadOnlyThroughItsPageItHasNoSignatureAreaAndIsValid) {
    const auto edit = Show(QString::fromUtf16(CustomerSignature));
    EXPECT_FALSE(edit->IsValid());
    EXPECT_TRUE(window_.IsShown("signatureArea"));

    // Name and signature are both required and missing, so the edit can be valid here only because
    // its page is read-only.
    edit->SetParentReadOnly(true);
    window_.Settle();
    EXPECT_TRUE(edit->IsValid());
    EXPECT_EQ(viewModel_->SignatureEditViewModel(), nullptr);
    // The id `signature` is still known and gives null while its area is gone; an unknown id, such
    // as `Name` below, throws instead.
    EXPECT_EQ(viewModel_->GetEditById(u"signature"_s), nullptr);
    EXPECT_FALSE(window_.IsShown("signatureArea"));
    EXPECT_TRUE(edit->TextEditModel()->ReadOnly());
    edit->NotifyAboutValidation();
    RunQueuedWork();
    EXPECT_TRUE(views_->Snackbars.isEmpty());
    try {
        viewModel_->GetEditById(u"Name"_s);
        ADD_FAILURE() << "ids are case-sensitive";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(),
                  "Id 'Name' does not match the Id's of the Edits, Refer to the documentation for assistance.");
    }
}

} // namespace
} // namespace Korvid
