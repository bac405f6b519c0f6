#pragma once

#include "framework/observables/Properties.h"
#include "ui/elements/footer/IFooterModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One line under a line: a muted caption, a gap and a value. `{type: "captionValueFooter", caption, value}`.
class CaptionValueFooterModel : public IFooterModel {
    STORED_VALUE(QString, Caption)
    STORED_VALUE(QString, Value)

public:
    explicit CaptionValueFooterModel(const IJsObject& props) { Update(props); }

    void Update(const IJsObject& props) override;
};

class CaptionValueFooterViewModel : public ObservableObject, public IFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelViewModel, Caption, Make<LabelViewModel>(model_->Caption()))
    DERIVED_OBJECT(LabelViewModel, Value, Make<LabelViewModel>(model_->Value()))

public:
    explicit CaptionValueFooterViewModel(std::shared_ptr<CaptionValueFooterModel> model) : model_(std::move(model)) {}

    std::shared_ptr<ICommand> Command() const override { return nullptr; }

    /// The line as styled text: the caption in `captionColor`, a gap and the value in `valueColor`; neither text
    /// becomes markup. The view passes the texts, so that its binding follows each new one.
    VIEW_INVOKABLE(static QString, Markup,
                   (const QString& caption, const QColor& captionColor, const QString& value, const QColor& valueColor),
                   MarkupImpl(caption, captionColor, value, valueColor))
    static QString MarkupImpl(const QString& caption, const QColor& captionColor, const QString& value,
                              const QColor& valueColor);

private:
    const std::shared_ptr<CaptionValueFooterModel> model_;
};

} // namespace Korvid
