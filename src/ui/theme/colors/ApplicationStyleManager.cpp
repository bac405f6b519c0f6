/*
 * Works out the interface's colours by laying the package's theme over the built-in one, and
 * publishes theme, colours and logos through observables. LoadTheme sets the theme and the logos
 * itself but only returns the colours, so its caller decides how they arrive. The constructor and
 * NotifyLoggedOut set them at once, while an announced theme goes through AnimateColorTransition,
 * whose animation writes a new mix into colors_ with every step.
 */
#include "ui/theme/colors/ApplicationStyleManager.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ChangeBatch.h"

#include <QResource>

namespace Korvid {
namespace {

ColorTable LoadDefaultTheme(Theme theme) {
    const QResource file(theme == Theme::Dark ? ":/Korvid/Colors/darkTheme.json" : ":/Korvid/Colors/lightTheme.json");
    // The resource compiler may have stored the file compressed, and uncompressedData gives the
    // plain JSON in either case.
    return ApplicationStyleManager::ReadDefaultTheme(file.uncompressedData());
}

} // namespace

ColorTable ApplicationStyleManager::ReadDefaultTheme(const QByteArray& json) {
    ColorTable colors;
    try {
        colors = ThemeDocument::Parse(json).Colors;
    } catch (...) {
        // Every colour is then missing, and each one asked for is reported and black: the application still starts.
        const QString message = u"Colors could not be initialized!"_s;
        Log::LogErrorException(std::current_exception(), message);
        ReportError(std::make_exception_ptr(InvalidOperationException(message)));
    }
    // Set after parsing, so it replaces whatever the default file holds for this style and is
    // there even when the file could not be read.
    colors.Set(ApplicationStyle::Transparent, QColor(255, 255, 255, 0));
    return colors;
}

ApplicationStyleManager::ApplicationStyleManager(Options options, std::shared_ptr<IDeviceConfiguration> device)
    : options_(std::move(options)), device_(std::move(device)), customTheme_(options_.ApplicationDataPath) {
    transition_.setStartValue(0.0);
    transition_.setEndValue(1.0);
    transition_.setEasingCurve(QEasingCurve::InOutCubic);
    transition_.setDuration(int(options_.TransitionDuration.count()));
    connect(&transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        // The progress arrives already eased. Each step mixes the two stored end points again, not
        // the previous mix, so rounding does not add up.
        colors_.Set(transitionStart_.MixedWith(transitionEnd_, progress.toDouble()));
    });

    colors_.Set(LoadTheme());
    themeAnnounced_ = device_->ThemeAnnounced.Subscribe([this] { AnimateColorTransition(LoadTheme()); });
}

std::optional<LogoConfig> ApplicationStyleManager::GetLogoConfig(const QString& key) const {
    const LogoConfigs logos = logos_.Get();
    return logos.contains(key) ? std::optional(logos[key]) : std::nullopt;
}

void ApplicationStyleManager::NotifyLoggedOut() {
    // Without a package theme the colours already come from the default file, so a fade that is
    // under way may run on.
    if (!customThemeInUse_)
        return;
    const ChangeBatch batch;
    // A fade left running would overwrite the default colours with its next step. The deletion
    // must also come before LoadTheme, which looks into the folder again.
    transition_.stop();
    customTheme_.Delete();
    colors_.Set(LoadTheme());
}

ColorTable ApplicationStyleManager::LoadTheme() {
    const ChangeBatch batch;
    // An application without a dark theme stays light whatever the device says.
    const Korvid::Theme theme = options_.SupportDarkTheme ? device_->Theme() : Korvid::Theme::Light;
    const CustomTheme loaded = LoadCustomColorTheme(theme);
    // A broken package theme is still the package's, and goes at logout.
    customThemeInUse_ = loaded.Document.has_value() || loaded.Failed;

    ThemeDocument custom = loaded.Document.value_or(ThemeDocument());
    for (const QString& entry : std::as_const(custom.StrayEntries))
        HandleProgrammingError(Format("We could not find an application style for tuple {}.", entry));
    // The desktop would show the logo twice, one right under the other.
    if (device_->IsDesktop() && custom.Logos.contains(LogoConfigConstants::AppFrameLogo::Key))
        custom.Logos.remove(LogoConfigConstants::ListHeader::SpaciousKey);

    theme_.Set(theme);
    // A theme that could not be read leaves the logos as they were: only its colours fall back to the defaults.
    if (!loaded.Failed)
        logos_.Set(custom.Logos);
    // The package wins style by style: one that sets only Primary_Intensity500 keeps that colour
    // and takes the rest from the default file.
    return custom.Colors.Over(LoadDefaultTheme(theme));
}

ApplicationStyleManager::CustomTheme ApplicationStyleManager::LoadCustomColorTheme(Korvid::Theme theme) const {
    try {
        return {.Document = customTheme_.Load(theme)};
    } catch (const std::exception&) {
        Log::LogErrorException(std::current_exception(), "Custom color theme could not be initialized.");
        ReportError(std::current_exception());
        // The flag tells an unreadable theme from an absent one, since Document is empty in both
        // cases.
        return {.Failed = true};
    }
}

void ApplicationStyleManager::AnimateColorTransition(ColorTable target) {
    transition_.stop();
    // Starting from the colours of the moment lets a theme that is announced in the middle of a
    // fade carry on from there without a jump.
    transitionStart_ = colors_.Get();
    transitionEnd_ = std::move(target);
    // Over gives the colours that a complete fade would end with, styles missing from the target
    // included. If they equal the present ones, no animation starts.
    if (options_.TransitionDuration == 0ms)
        colors_.Set(transitionEnd_.Over(transitionStart_));
    else if (transitionEnd_.Over(transitionStart_) != transitionStart_)
        transition_.start();
}

} // namespace Korvid
