#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"

#include <QColor>
#include <QQmlEngine>

namespace Korvid {

class IApplicationStyleManager;

// clang-format off
#define KORVID_THEME_COLOR(Name)                                                                                       \
    VIEW_PROPERTY(QColor, Name, Name, NOTIFY colorsChanged)                                                            \
    QColor Name() const { return ColorOrTransparent(ApplicationStyle::Name); }
// clang-format on

/// The `Theme` singleton, with a property per application style: `color: Theme.Primary_Intensity500`. A colour that
/// the theme lacks is transparent. Bindings follow a change of theme, also through the functions.
/// Belongs to the UI thread.
class ThemeColors : public ObservableObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    /// No colour at all: an image with it keeps its own colours.
    DERIVED_PROPERTY(QColor, Default, QColor())
    DERIVED_PROPERTY(QColor, BlackTransparent, QColor(0, 0, 0, 0))
    /// The page's background, into which overflowing content fades if the page asks for that; the page sets both.
    STORED_PROPERTY(QColor, PageTransitionGradientColor, QColor(Qt::white))
    STORED_PROPERTY(bool, UsePageTransitionGradientColor)

public:
    explicit ThemeColors(std::shared_ptr<IApplicationStyleManager> styles);

    static ThemeColors* create(QQmlEngine* engine, QJSEngine*);

    KORVID_APPLICATION_STYLES(KORVID_THEME_COLOR)

    /// For a style that a view-model chooses: `Theme.Color(viewModel.TextStyle)`. A negative one gives `Default`.
    VIEW_INVOKABLE(QColor, Color, (int applicationStyle), ColorImpl(applicationStyle))
    QColor ColorImpl(int applicationStyle);
    /// `Theme.Shade(viewModel.Style, ColorIntensity.Intensity500)`. A negative colour style gives `Default`; an
    /// intensity that the style does not have is reported and gives black.
    VIEW_INVOKABLE(QColor, Shade, (int colorStyle, int colorIntensity), ShadeImpl(colorStyle, colorIntensity))
    QColor ShadeImpl(int colorStyle, int colorIntensity);
    /// See ColorSpaceHelper::MixColors.
    VIEW_INVOKABLE(QColor, Mix, (const QColor& first, const QColor& second, double amount) const,
                   MixImpl(first, second, amount))
    QColor MixImpl(const QColor& first, const QColor& second, double amount) const;

Q_SIGNALS:
    void colorsChanged();

private:
    QColor ColorOrTransparent(ApplicationStyle style) const;
    void MakeCallingBindingFollow();

    std::shared_ptr<IApplicationStyleManager> styles_;
    QQmlEngine* engine_ = nullptr;
    Subscription colorsChanged_;
};

#undef KORVID_THEME_COLOR

} // namespace Korvid
