/*
 * Takes a barcode's props from the script and draws the code in two steps. Update reads the props
 * and stores format and data; UpdateAsync then has the image service draw what was stored, and
 * publishes image and error together. Update must therefore run first, and a newer drawing
 * overtakes one still under way.
 */
#include "ui/elements/barcode/BarcodeElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "platform/images/CodeFormatNames.h"
#include "platform/images/IImageService.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"
#include "ui/elements/barcode/BarcodePlate.h"

namespace Korvid {

void BarcodeElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, barcodeType, barcodeData;
    JsObjectPtr action;
    props.GetProperties("title", title, "icon", icon, "action", action, "barcodeType", barcodeType, "barcodeData",
                        barcodeData);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, {}, action));
    const auto format = CodeFormatByName(barcodeType);
    // Thrown before either field is assigned, so format and data stay a matching pair from the
    // last valid update.
    if (!format)
        throw JsApiInvalidUsageException(u"Unknown Barcode format:"_s + Excerpt(barcodeType));
    format_ = *format;
    data_ = barcodeData;
}

Task<> BarcodeElementModel::UpdateAsync(JsObjectPtr) {
    const auto self = Shared(this);
    const NewestWins::Ticket drawing = drawings_.Begin();
    // Copied because another Update may change the member during the wait; the plate and the error
    // text must fit the format that was drawn.
    const CodeFormat format = format_;
    const QSize size = ImageSizeOf(format);
    const auto images = Service::ComponentProvider->ResolveInstance<IImageService>();
    QImage image;
    QString error;
    try {
        // Height goes before width in this call: a strip of 500 by 200 passes 200, then 500.
        image = co_await drawing.Guard(images->GetBarcodeImageAsync(data_, format, size.height(), size.width()));
    } catch (const ArgumentException&) {
        // The image stays null here, so the assignments below clear the old code and show the
        // error; after a success the error is empty instead.
        error = Texts::General("BarcodeDataError", NameOf(format));
    } catch (const OperationCanceledException&) {
        Log::LogDebug(u"Barcode generation was canceled"_s);
        // Leaves before the setters, so image and error stay as they are.
        co_return;
    }
    // Neither an image of older data nor an error that no longer holds may stay.
    const ChangeBatch batch;
    SetBarcode(OnWhitePlate(image, format));
    SetError(error);
}

QSize BarcodeElementModel::ImageSizeOf(CodeFormat format) {
    return format == CodeFormat::QR_CODE || format == CodeFormat::AZTEC ? QSize(500, 500) : QSize(500, 200);
}

} // namespace Korvid
