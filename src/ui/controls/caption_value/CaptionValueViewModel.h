#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/caption_value/CaptionValueModel.h"
#include "ui/theme/device/Thickness.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A caption and value pair for CaptionValueView: the caption tinted by the colour style, Neutral unless the script
/// names another. Belongs to the UI thread.
class CaptionValueViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(QString, Value, model_->Value())
    /// Without an icon, the text starts at once; an empty `icon` is one, and keeps its room.
    DERIVED_PROPERTY(QString, Icon, model_->Icon().value_or(QString()))
    DERIVED_PROPERTY(bool, HasIcon, model_->Icon().has_value())
    DERIVED_PROPERTY(double, IconWidth, HasIcon() ? IconSide() : 0.0)
    DERIVED_PROPERTY(Korvid::Thickness, IconMargin, HasIcon() ? Thickness(0, 0, 8, 0) : Thickness())
    DERIVED_PROPERTY(Korvid::ColorStyle, Color, ParseColorStyle(model_->Color(), ColorStyle::Neutral))

public:
    explicit CaptionValueViewModel(std::shared_ptr<CaptionValueModel> model) : model_(std::move(model)) {}

    QString Id() const { return model_->Id(); }

    /// The caption and the value in their colours, with a non-breaking gap; neither text becomes markup.
    VIEW_INVOKABLE(static QString, Markup,
                   (const QString& caption, const QColor& captionColor, const QString& value, const QColor& valueColor),
                   MarkupImpl(caption, captionColor, value, valueColor))
    static QString MarkupImpl(const QString& caption, const QColor& captionColor, const QString& value,
                              const QColor& valueColor);

private:
    static double IconSide();

    const std::shared_ptr<CaptionValueModel> model_;
};

} // namespace Korvid
