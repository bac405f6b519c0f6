#pragma once

#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/barcode/BarcodeElementModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/theme/images/PngDataUrl.h"

namespace Korvid {

/// The title, the drawn code and the error of a barcode element. Belongs to the UI thread.
class BarcodeElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_PROPERTY(QString, Error, model_->Error())
    DERIVED_PROPERTY(bool, HasError, !model_->Error().trimmed().isEmpty())
    /// A PNG as a data URL, for an Image; empty without a code.
    DERIVED_PROPERTY(QString, Barcode, PngDataUrlOf(model_->Barcode()))
    DERIVED_PROPERTY(QSizeF, BarcodeSize, QSizeF(model_->Barcode().size()))

public:
    BarcodeElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<BarcodeElementModel> model);

private:
    const std::shared_ptr<BarcodeElementModel> model_;
};

} // namespace Korvid
