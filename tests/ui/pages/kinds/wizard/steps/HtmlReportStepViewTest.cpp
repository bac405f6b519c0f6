#include "support/http/StubHttpServer.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/edits/signature/Signing.h"
#include "ui/edits/signature/named/SignatureEdit2Model.h"
#include "ui/pages/frame/views/CustomContentListController.h"
#include "ui/pages/kinds/wizard/steps/HtmlStepModel.h"
#include "ui/pages/kinds/wizard/steps/ReportPage.h"
#include "ui/pages/kinds/wizard/steps/StepTest.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"
#include "ui/pages/segments/tabs/TabViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/web/HybridWebView.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace Korvid {
namespace {

/// A report step in the real web view of a real window, signed on the real pad.
class HtmlReportStepViewTest : public StepTest, public testing::WithParamInterface<WindowForm> {
protected:
    HtmlReportStepViewTest() {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", R"(--no-proxy-server "--host-resolver-rules=MAP *.invalid ~NOTFOUND")");
    }

    /// Makes the step with a report whose body is `body`, and shows it once the report is there.
    std::shared_ptr<HtmlStepModel> Show(const QString& body, const QString& signer) {
        data.Js.SetGlobal(u"reportBody"_s, Value(body));
        data.Js.SetGlobal(u"signer"_s, Value(signer));
        auto step = std::dynamic_pointer_cast<HtmlStepModel>(Intermediate(uR"({ id: 'report', type: 'htmlReport',
            contentAsync: async () => ({
                props: { generateReportAsync: async () => (count('report'), `<html><body>${reportBody}</body></html>`),
                         validate: () => ({ result: 'valid' }) },
                children: [{ type: 'signatureEdit2', id: 'customer',
                             props: { name: signer, signatureRequired: true } }] }) })"_s));
        WaitUntil([&] { return !step->WebSource().isEmpty(); });
        viewModel = TabViewModel::Create(step->TabModel());
        // As a page shows a tab that is one view of its own.
        window.ShowQml("import Tambrel.Theme\nItem { id: root; property var shown; Item { objectName: 'page'; "
                       "anchors.fill: parent; Item { objectName: 'ContentContainer'; anchors.fill: parent; "
                       "ViewHost { anchors.fill: parent; viewModel: root.shown } } } }",
                       {{"shown", QVariant::fromValue(viewModel.get())}});
        page = window.Find(u"page"_s);
        report.Follow(qobject_cast<HybridWebView*>(window.Find(u"WebView"_s)));
        report.WaitForLoad(0);
        return step;
    }

    Value Eval(const QString& expression) { return report.Eval(expression); }
    QPointF CentreOf(const QString& selector) { return report.CentreOf(selector); }

    TestWindow window{GetParam().Window};
    Signing signing{window, GetParam().Window.Idiom == FormFactor::Phone};
    std::shared_ptr<ObservableObject> viewModel;
    QQuickItem* page = nullptr;
    ReportPage report;
};

/// A report with a link to a local file, one to the web (`%1`) and the customer's signature area.
constexpr auto Body = R"(<h1>Service report</h1><p><a id="file" href="file:///etc/hostname">file</a>
<a id="web" href="%1">web</a></p><div data-signature-pad-area="customer"></div>)";

TEST_P(HtmlReportStepViewTest, TheCustomerSignsInTheReportAndItsLinksGoNowhere) {
    const QString hostile = u"<img src=x onerror=alert(1)>"_s;
    StubHttpServer web;
    web.On("/elsewhere", StubHttpServer::Answer(200, "<p>elsewhere</p>", {"Content-Type: text/html"}));
    const auto step = Show(QString::fromLatin1(Body).arg(web.Url(u"/elsewhere"_s).toString()), hostile);
    EXPECT_EQ(Eval(u"document.querySelector('legend').textContent"_s), Value(hostile));
    EXPECT_EQ(Eval(u"document.querySelectorAll('img[src=x]').length"_s), Value(0)) << "the name stays text";
    EXPECT_EQ(Eval(u"getComputedStyle(document.querySelector('legend')).fontFamily"_s), Value(u"fontMedium"_s));
    EXPECT_EQ(Eval(u"document.fonts.check('12pt fontMedium')"_s), Value(true));

    // Next without the required signature paints its box red.
    step->SignatureById(u"customer"_s)->NotifyAboutValidation();
    int before = report.Loads;
    Await(step->CustomValidateFuncAsync(Value(), {}, false));
    report.WaitForLoad(before);
    EXPECT_EQ(report.FrameColour(), "rgb(226, 66, 66)");
    window.SaveInBothThemes(u"pages/wizard-report-unsigned-"_s + GetParam().Name);

    // The browser itself refuses the local file; the web address is asked about, and refused. A navigation that
    // went on would fetch the page within a moment.
    Eval(u"window.stayed = true"_s);
    window.ClickAt(CentreOf(u"#file"_s));
    window.ClickAt(CentreOf(u"#web"_s));
    WaitUntil([&] { return report.Asked.contains(web.Url(u"/elsewhere"_s)); });
    const auto moment = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    WaitUntil([&] { return !web.Requests.isEmpty() || std::chrono::steady_clock::now() > moment; });
    EXPECT_TRUE(web.Requests.isEmpty());
    EXPECT_EQ(Eval(u"window.stayed === true && location.protocol"_s), Value(u"tambrel-content:"_s));
    EXPECT_EQ(report.Loads, before + 1);

    window.ClickAt(CentreOf(u"fieldset"_s));
    signing.Draw();
    before = report.Loads;
    signing.Done();
    report.WaitForLoad(before);
    EXPECT_NE(Eval(u"getComputedStyle(document.getElementById('customer.signatureImage')).display"_s),
              Value(u"none"_s));
    EXPECT_EQ(Eval(u"getComputedStyle(document.getElementById('customer.tapHereToSignLabel')).display"_s),
              Value(u"none"_s));
    EXPECT_EQ(Eval(u"document.getElementById('customer.signatureImage').naturalWidth > 100"_s), Value(true));
    EXPECT_NE(report.FrameColour(), "rgb(226, 66, 66)");
    EXPECT_GT(Signing::InkIn(step->SignatureById(u"customer"_s)->SingleSignatureEditModel()->Value()), 100);
    EXPECT_EQ(Calls(u"report"_s), 1) << "signing refreshes the boxes, the script writes the report once";
    // The report is a white sheet; around it the page takes the theme's colours, also in the dark.
    window.SaveInBothThemes(u"pages/wizard-report-signed-"_s + GetParam().Name, [&] {
        window.Settle();
        const QPointF around(4, window.Window().height() - 4);
        EXPECT_EQ(window.ColorAt(around), window.Styles().GetColor(ApplicationStyle::Neutral_Intensity200));
        EXPECT_EQ(window.ColorAt(CentreOf(u"h1"_s) - QPointF(0, 30)), QColor(Qt::white));
    });
}

TEST_P(HtmlReportStepViewTest, TabReachesTheSignatureBoxAfterTheLinksAndEnterOpensThePad) {
    const auto step = Show(QString::fromLatin1(Body).arg(u"#"_s), u"Ada"_s);
    // The keyboard comes into the report from the page around it.
    WaitUntilPainted(*report.View());
    report.View()->forceActiveFocus(Qt::TabFocusReason);
    const auto focused = [&] {
        return Eval(u"document.activeElement.id || document.activeElement.getAttribute('data-signature-pad-area')"_s);
    };
    for (const char* stop : {"file", "web", "customer"}) {
        window.PressKey(Qt::Key_Tab);
        // The browser moves its focus a moment after the key.
        WaitUntil([&] { return focused() == Value(QString::fromLatin1(stop)); });
    }
    EXPECT_EQ(Eval(u"document.activeElement.getAttribute('role')"_s), Value(u"button"_s));
    EXPECT_EQ(Eval(u"document.activeElement.getAttribute('aria-label')"_s), Value(u"Ada, Tap here to sign"_s));
    window.PressKey(Qt::Key_Return);
    // The customer draws; no key can.
    signing.Draw();
    const int before = report.Loads;
    signing.Done();
    report.WaitForLoad(before);
    EXPECT_GT(Signing::InkIn(step->SignatureById(u"customer"_s)->SingleSignatureEditModel()->Value()), 100);
}

TEST_P(HtmlReportStepViewTest, TheSignedBoxKeepsTheFocusInTheRefreshedReport) {
    const auto step = Show(QString::fromLatin1(Body).arg(u"#"_s), u"Ada"_s);
    // Signed with a tap, as a customer signs: the tap gives the box the focus, and the pad takes it while it is open.
    window.ClickAt(CentreOf(u"fieldset"_s));
    signing.Draw();
    const int before = report.Loads;
    signing.Done();
    report.WaitForLoad(before);
    // The refreshed report is a new document, which the pad's close may give the focus back to before or after it
    // has loaded: either way the box that was signed has it again, so that a screen reader names where the user is.
    WaitUntil([&] { return report.View()->isAncestorOf(window.Window().activeFocusItem()); });
    WaitUntil([&] {
        return Eval(u"document.activeElement.getAttribute('data-signature-pad-area')"_s) == Value(u"customer"_s);
    });
    EXPECT_EQ(Eval(u"document.activeElement.getAttribute('aria-label')"_s), Value(u"Ada"_s));
}

TEST_P(HtmlReportStepViewTest, AReadOnlySignatureOpensNoPad) {
    const auto step = Show(QString::fromLatin1(Body).arg(u"#"_s), u"Ada"_s);
    step->SignatureById(u"customer"_s)->SetEditReadOnly(true);
    window.ClickAt(CentreOf(u"fieldset"_s));
    Eval(u"0"_s);
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"SignaturePad"_s));
}

TEST_P(HtmlReportStepViewTest, AnUnnamedSignersBoxKeepsItsFrameWhole) {
    Show(QString::fromLatin1(Body).arg(u"#"_s), u""_s);
    // An empty legend would still cut its padding out of the top border.
    EXPECT_EQ(Eval(u"document.querySelector('legend').getBoundingClientRect().width"_s).AsDouble(), 0);
    WaitUntilPainted(*report.View());
    window.SaveInBothThemes(u"pages/wizard-report-unnamed-"_s + GetParam().Name);
}

TEST_P(HtmlReportStepViewTest, ALargeReportWithPhotosLoads) {
    QString photos;
    for (int index = 0; index < 6; ++index) {
        QImage photo(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, QRandomGenerator::global()->generate());
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        photo.save(&bytes, "JPG", 90);
        photos += u"<img class='photo' src='data:image/jpeg;base64,"_s + QString::fromLatin1(bytes.data().toBase64()) +
                  u"'>"_s;
    }
    ASSERT_GT(photos.size(), 3'000'000);
    Show(photos + QString::fromLatin1(Body).arg(u"#"_s) + u"<div style='height: 3000px'></div>"_s, u"Ada"_s);
    WaitUntil([&] {
        return Eval(u"[...document.querySelectorAll('.photo')].every(photo => photo.complete && photo.naturalWidth "
                    u"=== 800)"_s) == Value(true);
    });
    EXPECT_EQ(Eval(u"document.querySelectorAll('.photo').length"_s), Value(6));

    // The page brings an element into view, such as an invalid signature, through its tab's view. The tab's
    // controller ends the view that it was given, last.
    ASSERT_EQ(Eval(u"scrollY"_s), Value(0));
    CustomContentListController tab(viewModel, 0, page);
    Await(tab.ScrollToElementByIdAsync(u"customer"_s));
    WaitUntil([&] {
        return Eval(u"Math.abs(document.getElementById('customer').getBoundingClientRect().top) < 2"_s) == Value(true);
    });
    EXPECT_GT(Eval(u"scrollY"_s).AsDouble(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Forms, HtmlReportStepViewTest,
                         testing::Values(WindowForm{"desktop", {.Size = {900, 700}}},
                                         WindowForm{"phone", {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
