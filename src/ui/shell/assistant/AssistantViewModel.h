#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "ui/theme/device/Thickness.h"
#include "ui/theme/overlays/PopupViewModel.h"

#include <QColor>
#include <QSizeF>

class QQuickItem;

namespace Korvid {

/// The painted background of the assistant's popup: an ellipse around the emblem that grows from a circle to fill
/// the window, in pixels.
struct AssistantBackground {
    Q_GADGET
    QML_VALUE_TYPE(assistantBackground)
    Q_PROPERTY(qreal centerX MEMBER CenterX)
    Q_PROPERTY(qreal centerY MEMBER CenterY)
    Q_PROPERTY(qreal a MEMBER A)
    Q_PROPERTY(qreal b MEMBER B)

public:
    qreal CenterX = 0;
    qreal CenterY = 0;
    /// The vertical and the horizontal semi-axis.
    qreal A = 0;
    qreal B = 0;

    bool operator==(const AssistantBackground&) const = default;
};

/// The assistant's popup, which grows out of the emblem that was tapped and introduces the assistant. Its close icon
/// lies exactly over that emblem. Belongs to the UI thread.
class AssistantViewModel : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QSizeF, IconSize)
    STORED_PROPERTY(Korvid::Thickness, IconMargin)
    STORED_PROPERTY(Korvid::Thickness, IconPadding)
    STORED_PROPERTY(Korvid::Thickness, IconSvgPadding)
    /// 0 hidden, 1 fully shown; the view runs it in and out.
    STORED_PROPERTY(double, AnimationState)
    /// Of the page: it darkens with the animation.
    DERIVED_PROPERTY(QColor, BackgroundColor, BackgroundColorAt(AnimationState()))
    COMMAND(CloseCommand, CloseAsync())

public:
    /// Takes the place and size of `anchor`, an assistant button, or a default one at 16 from the edges.
    void PlaceAt(QQuickItem* anchor);

    /// For a canvas of `size` pixels at `scale` pixels per unit.
    VIEW_INVOKABLE(Korvid::AssistantBackground, Background, (QSizeF size, double scale) const,
                   BackgroundImpl(size, scale))
    Korvid::AssistantBackground BackgroundImpl(QSizeF size, double scale) const;

    static QColor BackgroundColorAt(double animationState);
};

} // namespace Korvid
