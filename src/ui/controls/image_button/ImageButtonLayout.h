#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/theme/layouts/ChildLayout.h"

namespace Korvid {

/// The content of an `ImageButtonEx`, which is its parent. It places three children: the background, the icon and the
/// caption. Belongs to the UI thread.
class ImageButtonLayout : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    /// A value of LayoutMode. Another value is refused, and the layout stays as it was.
    VIEW_WRITABLE_MEMBER(int, mode, mode_, SetMode, NOTIFY settingsChanged)
    Q_PROPERTY(int alignment MEMBER alignment_ NOTIFY settingsChanged)
    Q_PROPERTY(bool isCircular MEMBER isCircular_ NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF iconSize MEMBER iconSize_ NOTIFY settingsChanged)
    /// The icon together with its padding, when the icon lies at the origin.
    Q_PROPERTY(QRectF paddedIcon MEMBER paddedIcon_ NOTIFY settingsChanged)

public:
    explicit ImageButtonLayout(QQuickItem* parent = nullptr);

    /// Throws ArgumentOutOfRangeException for a value outside LayoutMode.
    void SetMode(int mode);

Q_SIGNALS:
    void settingsChanged();

protected:
    bool LaysOutAtOnceWhileBuilt() const override { return true; }
    void LayOut() override;

private:
    int mode_ = 0;
    int alignment_ = Qt::AlignJustify;
    bool isCircular_ = false;
    QSizeF iconSize_{0, 0};
    QRectF paddedIcon_;
};

} // namespace Korvid
