#include "ui/elements/barcode/BarcodeElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

#include <QBuffer>

namespace Korvid {

REGISTER_ELEMENT("barcodeElement", BarcodeElementModel, BarcodeElementViewModel, "Tambrel.Elements",
                 "BarcodeElementView");

BarcodeElementViewModel::BarcodeElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                 std::shared_ptr<BarcodeElementModel> model)
    : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

QString BarcodeElementViewModel::DataUrlOf(const QImage& image) {
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}

} // namespace Korvid
