/*
 * Gives QML bindings the style manager's colours and tells them when to read again. The
 * constructor observes Colors() and emits colorsChanged when it changes, so bindings also follow
 * the steps of a fade. The colour properties name that signal themselves, while the functions need
 * MakeCallingBindingFollow to tie the calling binding to it.
 */
#include "ui/theme/colors/ThemeColors.h"

#include "foundation/colors/ColorSpaceHelper.h"
#include "framework/observables/Observe.h"
#include "ui/theme/application/ViewEngine.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

#include <QMetaProperty>

namespace Korvid {

ThemeColors::ThemeColors(std::shared_ptr<IApplicationStyleManager> styles) : styles_(std::move(styles)) {
    colorsChanged_ = Observe([this] { return styles_->Colors(); }, [this] { Q_EMIT colorsChanged(); });
}

ThemeColors* ThemeColors::create(QQmlEngine* engine, QJSEngine*) {
    auto* theme = ViewEngine::Of(engine).Singleton<ThemeColors>();
    // Until this is set, MakeCallingBindingFollow does nothing.
    theme->engine_ = engine;
    return theme;
}

QColor ThemeColors::ColorImpl(int applicationStyle) {
    // Done before the sign is checked, so a binding that gets no colour is tied to the signal too.
    MakeCallingBindingFollow();
    return applicationStyle < 0 ? QColor() : ColorOrTransparent(ApplicationStyle(applicationStyle));
}

QColor ThemeColors::ShadeImpl(int colorStyle, int colorIntensity) {
    if (colorStyle < 0)
        return {};
    // Going through Color ties the binding here as well.
    return Color(int(styles_->GetApplicationStyle(ColorStyle(colorStyle), ColorIntensity(colorIntensity))));
}

QColor ThemeColors::MixImpl(const QColor& first, const QColor& second, double amount) const {
    return ColorSpaceHelper::MixColors(first, second, amount);
}

QColor ThemeColors::ColorOrTransparent(ApplicationStyle style) const {
    const Untracked untracked;
    // Reads the table directly because GetColor would report a missing colour and return black.
    const QColor color = styles_->Colors()[style];
    return color.isValid() ? color : QColor(255, 255, 255, 0);
}

// A binding depends only on the properties that it reads, so tell the engine that it read one of the colours.
void ThemeColors::MakeCallingBindingFollow() {
    // One property can stand for all the colours because they share the colorsChanged signal. The
    // lookup by name runs only once.
    static const QMetaProperty anyColor = staticMetaObject.property(staticMetaObject.indexOfProperty("Transparent"));
    if (engine_)
        engine_->captureProperty(this, anyColor);
}

} // namespace Korvid
