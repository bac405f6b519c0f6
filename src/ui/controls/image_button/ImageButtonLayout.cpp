#include "ui/controls/image_button/ImageButtonLayout.h"

#include "framework/errors/Exception.h"
#include "ui/controls/image_button/ImageButtonGeometry.h"

namespace Korvid {

ImageButtonLayout::ImageButtonLayout(QQuickItem* parent) : ChildLayout(parent) {
    connect(this, &ImageButtonLayout::settingsChanged, this, &QQuickItem::polish);
}

void ImageButtonLayout::SetMode(int mode) {
    if (mode < int(LayoutMode::CaptionBelow) || mode > int(LayoutMode::CaptionNotShown))
        throw ArgumentOutOfRangeException(u"value"_s, u"%1 is no caption layout of an image button."_s.arg(mode));
    if (std::exchange(mode_, mode) != mode)
        Q_EMIT settingsChanged();
}

void ImageButtonLayout::LayOut() {
    const auto children = childItems();
    if (children.size() < 3 || !parentItem())
        return;
    QQuickItem& background = *children[0];
    QQuickItem& icon = *children[1];
    QQuickItem& caption = *children[2];

    const ImageButtonGeometry geometry{
        .Mode = LayoutMode(mode_),
        .IconSize = iconSize_,
        .IconPadding = {-paddedIcon_.left(), -paddedIcon_.top(), paddedIcon_.right() - iconSize_.width(),
                        paddedIcon_.bottom() - iconSize_.height()},
        .CaptionSize = caption.isVisible() ? ImplicitSizesOf({&caption}).first() : QSizeF(0, 0),
        .Alignment = Qt::Alignment(alignment_),
    };
    const QSizeF wanted = geometry.Measure();
    setImplicitSize(wanted.width(), wanted.height());

    const auto arranged = geometry.Arrange(size());
    Place(icon, arranged.Icon);
    Place(background, isCircular_ ? arranged.Circle : QRectF(-position(), parentItem()->size()));
    // A hidden caption keeps no width: a text that is held at width 0 reports no implicit width when it is given
    // its first words, and the button would never make room for them.
    if (!caption.isVisible())
        return caption.resetWidth();
    // A label that is given a height would never grow by another line.
    caption.setPosition(arranged.Caption.topLeft().toPoint());
    caption.setWidth(arranged.Caption.width());
}

} // namespace Korvid
