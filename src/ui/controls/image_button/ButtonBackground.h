#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

namespace Korvid {

/// The background colour of something that can be hovered and tapped. It fades between the states, and takes a changed
/// colour of the present state at once. A new fade replaces the running one. Belongs to the UI thread.
class ButtonBackground : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_MEMBER(QColor, restColor, restColor_, SetRestColor, NOTIFY settingsChanged)
    VIEW_WRITABLE_MEMBER(QColor, hoverColor, hoverColor_, SetHoverColor, NOTIFY settingsChanged)
    VIEW_WRITABLE_MEMBER(bool, isHovered, isHovered_, SetHovered, NOTIFY settingsChanged)
    VIEW_PROPERTY(QColor, color, Color, NOTIFY colorChanged)

public:
    using QObject::QObject;

    QColor Color() const { return color_; }
    void SetRestColor(const QColor& color);
    void SetHoverColor(const QColor& color);
    void SetHovered(bool isHovered);

    /// Fades to `color` and back.
    VIEW_INVOKABLE(void, flash, (const QColor& color), FlashImpl(color))
    void FlashImpl(const QColor& color);

Q_SIGNALS:
    void settingsChanged();
    void colorChanged();

private:
    QColor Goal() const;
    void ShowGoalUnlessFading();
    void StartFade();
    void Show(const QColor& color);

    QColor restColor_ = Qt::transparent;
    QColor hoverColor_ = Qt::transparent;
    bool isHovered_ = false;
    /// Valid during the first half of a flash.
    QColor flashColor_;
    QColor fadeStart_;
    QColor color_ = Qt::transparent;
    /// Created on first use: most buttons are never touched.
    QVariantAnimation* fade_ = nullptr;
    const ThreadAffinity thread_;
};

} // namespace Korvid
