#pragma once

#include <QString>

/// Adapts web content that was not written for the application.
namespace Korvid::WebUtils {

/// A feature is requested when all of its bits are, so OpenSignaturePad brings SetActivities and ScanBarcode along.
enum class SupportedFeatures { None = 0, SetActivities = 1, StartFlow = 2, ScanBarcode = 4, OpenSignaturePad = 5 };

constexpr SupportedFeatures operator|(SupportedFeatures a, SupportedFeatures b) {
    return SupportedFeatures(int(a) | int(b));
}

/// The style sheet with the application's text sizes and colours. For the UI thread; a derived value that calls it
/// follows the theme and the text scale.
QString GetApplicationStyleCss();

/// The script that gives a page the object `Host`, for HybridWebView's `webViewCustomJavaScript`.
QString GetCustomJavaScriptCode(const QString& style, const QString& version, const QString& versionString,
                                SupportedFeatures features);
/// The same for an online page, whose `Host` has the version and the two dialogs and nothing more: the flag rule
/// above would give it `setActivities` too, which no online page answers.
QString GetOnlinePageJavaScriptCode(const QString& version, const QString& versionString);

} // namespace Korvid::WebUtils
