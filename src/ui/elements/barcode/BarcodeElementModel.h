#pragma once

#include "framework/tasks/NewestWins.h"
#include "platform/images/CodeFormat.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementModelBase.h"

#include <QImage>

namespace Korvid {

/// A text drawn as a barcode under a title with an icon, the script's "barcodeElement": `{title, icon, action,
/// barcodeType, barcodeData}`. Each update draws the code again; data that the format cannot carry shows an error in
/// place of any image. Belongs to the UI thread.
class BarcodeElementModel : public ElementModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    /// Empty unless the last drawing failed on the data.
    STORED_VALUE(QString, Error)
    /// The code on its white plate; null before the first drawing and after any failure.
    STORED_VALUE(QImage, Barcode)

public:
    /// Throws JsApiInvalidUsageException for a `barcodeType` that is not exactly the name of a format; the title has
    /// been updated then.
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// Draws the code of the last update. One that a later update has overtaken changes nothing.
    Task<> UpdateAsync(JsObjectPtr props) override;

    /// The size that a format is drawn at: square for the two-dimensional codes that are square, a strip otherwise.
    static QSize ImageSizeOf(CodeFormat format);

private:
    CodeFormat format_ = CodeFormat::QR_CODE;
    QString data_;
    NewestWins drawings_;
};

} // namespace Korvid
