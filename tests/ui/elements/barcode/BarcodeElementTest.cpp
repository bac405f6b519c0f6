/*
 * Checks barcode elements from the script definition to the pixels on the screen, reading the
 * drawn codes back with ZXing instead of comparing pictures. The plate test works on a
 * hand-painted image, the model tests redefine one slot and look at its image and error, and the
 * window tests grab the shown item in both themes. Data that does not fit its format leaves a
 * barcode model with an error text, whereas an unknown format name puts an error element in its
 * place.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "support/ui/WindowForm.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/barcode/BarcodeElementViewModel.h"
#include "ui/elements/barcode/BarcodePlate.h"
#include "ui/elements/error/ErrorElementModel.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>

namespace Korvid {
namespace {

/// What a reader finds in the image as it stands, without any margin added.
QString Decode(const QImage& image) {
    // One grey byte per pixel is what the Lum view expects. The view only points at these pixels,
    // so the converted image has to live until the reader is done, and the row length is passed
    // because QImage pads its rows.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    return QString::fromStdWString(ZXing::ReadBarcode(view).text());
}

TEST(BarcodePlateTest, PutsTheCodeOnWhiteWithTheQuietZoneOfItsKind) {
    // Bars of one, two and three modules of three pixels, with gaps of one module.
    QImage bars(60, 20, QImage::Format_ARGB32);
    bars.fill(Qt::transparent);
    QPainter painter(&bars);
    // Bars cover 6-9, 12-18, 21-30 and 33-36, so each gap between them is 3 pixels, one module.
    for (const auto& [x, modules] : {std::pair{6, 1}, {12, 2}, {21, 3}, {33, 1}})
        painter.fillRect(x, 0, modules * 3, 20, Qt::black);
    // Painting has to end before the image is read below.
    painter.end();
    EXPECT_EQ(ModuleWidth(bars), 3);

    const QImage linear = OnWhitePlate(bars, CodeFormat::CODE_128);
    // A linear code gets 10 modules of 3 pixels, 30 in all, on the left and right and nothing
    // above or below: 120 by 20.
    EXPECT_EQ(linear.size(), QSize(60 + 2 * 30, 20));
    const QImage matrix = OnWhitePlate(bars, CodeFormat::QR_CODE);
    // A matrix code gets 4 modules, 12 pixels, on all four sides: 84 by 44.
    EXPECT_EQ(matrix.size(), QSize(60 + 2 * 12, 20 + 2 * 12));
    EXPECT_EQ(matrix.pixelColor(0, 0), QColor(Qt::white));
    // The first bar starts at x 6 in the source, so the margin of 12 moves its top left pixel to
    // (18, 12).
    EXPECT_EQ(matrix.pixelColor(12 + 6, 12), QColor(Qt::black));
    EXPECT_TRUE(OnWhitePlate({}, CodeFormat::QR_CODE).isNull());
}

class BarcodeElementTest : public ElementsTest {
protected:
    // The image service has to be in the repository before a test makes its first barcode.
    explicit BarcodeElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        repository.AddInstance<IImageService>(std::make_shared<ImageService>());
    }

    static QString Definition(const QString& props) { return "({ type: 'barcodeElement', props: " + props + " })"; }
    // Gives null when the slot holds another kind of model, such as the error element.
    static std::shared_ptr<BarcodeElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<BarcodeElementModel>(slot->Model());
    }
    // Updates the slot in place and waits for the end, so a model fetched earlier shows the new
    // state right after the call.
    void Redefine(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }

    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

// One model goes through drawn, drawn, refused, drawn and refused, so anything left over from the
// step before would show.
TEST_F(BarcodeElementTest, DrawsTheDataOrSaysWhyNotAndNeverKeepsAnOlderImageOrError) {
    const auto slot = SlotOf(Definition(u"{ title: 'Serial', barcodeType: 'QR_CODE', barcodeData: 'SN-4711-0815' }"_s));
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model);
    EXPECT_EQ(Decode(model->Barcode()), "SN-4711-0815");
    EXPECT_EQ(model->Barcode().width(), model->Barcode().height());
    EXPECT_GE(model->Barcode().width(), 500);
    EXPECT_EQ(model->Error(), "");

    Redefine(slot, u"{ barcodeType: 'CODE_128', barcodeData: 'SN-4711' }"_s);
    EXPECT_EQ(Decode(model->Barcode()), "SN-4711");
    EXPECT_EQ(model->Barcode().height(), 200);

    // EAN_13 takes digits only, so the letters make this data unfit.
    Redefine(slot, u"{ barcodeType: 'EAN_13', barcodeData: 'SN4711' }"_s);
    EXPECT_EQ(model->Error(), "Given data cannot be shown in barcode format EAN_13.");
    EXPECT_TRUE(model->Barcode().isNull());
    // Made while the error stands and kept, so the checks after the next redefinition show that it
    // follows its model.
    const auto viewModel = std::dynamic_pointer_cast<BarcodeElementViewModel>(factory->GetViewModel(slot));
    EXPECT_EQ(viewModel->Barcode(), "");
    EXPECT_TRUE(viewModel->HasError());

    // The last digit is the check digit: the first twelve, weighted 1 and 3 in turn, give 20 + 69
    // = 89, and 1 brings that to 90.
    Redefine(slot, u"{ barcodeType: 'EAN_13', barcodeData: '4006381333931' }"_s);
    EXPECT_EQ(Decode(model->Barcode()), "4006381333931");
    EXPECT_EQ(model->Error(), "");
    EXPECT_FALSE(viewModel->HasError());
    EXPECT_TRUE(viewModel->Barcode().startsWith(u"data:image/png;base64,"));

    // A format that the renderer cannot draw says so as the data error does.
    Redefine(slot, u"{ barcodeType: 'UPC_EAN_EXTENSION', barcodeData: '12' }"_s);
    EXPECT_EQ(model->Error(), "Given data cannot be shown in barcode format UPC_EAN_EXTENSION.");
}

// Names are matched by case as well, and a missing barcodeType is reported as an empty name after
// the colon.
TEST_F(BarcodeElementTest, AFormatNameThatIsNotExactlyOneShowsTheErrorElement) {
    const struct {
        const char* Props;
        const char* Message;
    } cases[] = {
        {"{ barcodeType: 'qr_code', barcodeData: 'x' }", "Unknown Barcode format:qr_code"},
        {"{ barcodeData: 'x' }", "Unknown Barcode format:"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        const auto error =
            std::dynamic_pointer_cast<ErrorElementModel>(SlotOf(Definition(QString::fromUtf8(each.Props)))->Model());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->ErrorMessage(), each.Message);
    }
}

class BarcodeElementWindowTest : public BarcodeElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    BarcodeElementWindowTest() : BarcodeElementTest(GetParam().Window) {}
};

TEST_P(BarcodeElementWindowTest, TheSerialScansFromTheScreenInEitherTheme) {
    const auto serial = SlotOf(
        Definition(
            u"{ title: 'Serial number', icon: 'stock-Barcode', barcodeType: 'QR_CODE', barcodeData: 'SN-4711' }"_s),
        u"serial"_s);
    const auto wrong =
        SlotOf(Definition(u"{ title: 'Article', barcodeType: 'EAN_13', barcodeData: 'PUMP-7' }"_s), u"article"_s);
    ShowElements({factory->GetViewModel(serial), factory->GetViewModel(wrong)});
    window.Settle();
    SaveInBothThemes(u"barcode-"_s + GetParam().Name);
    for (const Theme theme : {Theme::Dark, Theme::Light}) {
        window.Device().SetTheme(theme);
        window.Settle();
        // Decode adds no margin, so the code is read only if the shown item brings its own quiet
        // zone, also on the dark theme.
        const QImage shot = window.Grab(window.Find("barcode", window.Find("barcodeElement:serial")));
        EXPECT_EQ(Decode(shot), "SN-4711");
        // The quiet zone is white on any card.
        EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white));
    }
    QQuickItem* const article = window.Find("barcodeElement:article");
    EXPECT_EQ(window.TextOf(window.Find("errorLabel", article)),
              "Given data cannot be shown in barcode format EAN_13.");
    EXPECT_FALSE(window.IsShown("barcode", article));
    // The shown code stays within 500 even where the window is 900 wide.
    EXPECT_LE(window.BoundsOf(window.Find("barcode", window.Find("barcodeElement:serial"))).width(), 500);
}

INSTANTIATE_TEST_SUITE_P(, BarcodeElementWindowTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 900}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
