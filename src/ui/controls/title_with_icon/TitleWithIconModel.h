#pragma once

#include "scripting/objects/FromScript.h"
#include "ui/controls/image_button/ImageButtonExModel.h"

#include <QSizeF>

namespace Korvid {

/// The title line of an element card: an optional icon, a caption, an optional sub-caption and an optional round
/// button for the script's `action`. Belongs to the UI thread.
class TitleWithIconModel : public ObservableObject {
    STORED_VALUE(QString, Caption)
    STORED_VALUE(QString, SubCaption)
    /// As the script gave it; empty for none.
    STORED_VALUE(QString, ImageSource)
    /// Invisible while there is no action, and the same one across updates.
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, ButtonModel)
    /// Black, and white in a dark theme.
    STORED_VALUE(Korvid::ApplicationStyle, ColorStyle, Korvid::ApplicationStyle::General_IntensityBlackX1)

public:
    /// The icon shown when a menu gives none.
    static constexpr QLatin1StringView DefaultMenuIcon{"Korvid.svg.icons.More.svg"};

    TitleWithIconModel(QString caption, QString imageSource, QString subCaption = {}, JsObjectPtr action = nullptr);

    /// Throws JsApiInvalidUsageException for an action of no known type, after taking the texts.
    void Update(QString caption, QString imageSource, QString subCaption, const JsObjectPtr& action);

    // The typography, which whoever makes the model may change before showing it.
    QSizeF ImageSize;
    double FontSize = 0;
    QString FontFamily;
};

} // namespace Korvid
