/*
 * Builds the two texts that the application puts into web pages: a style sheet with its sizes and
 * colours, and a script that describes the host to the page. Both start as embedded resources
 * whose placeholders Fill replaces. The two public script functions share HostScript and differ in
 * the style they pass and in the predicate that picks members from HostFunctions.
 */
#include "ui/web/html/WebUtils.h"

#include "foundation/services/Service.h"
#include "foundation/streams/EmbeddedResourceUtility.h"
#include "foundation/values/Json.h"
#include "framework/support/Format.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

namespace Korvid::WebUtils {
namespace {

// Each entry is one member of a JavaScript object literal, without a trailing comma, since
// HostScript joins the chosen ones with commas. Their order here is their order in the script.
constexpr std::pair<SupportedFeatures, const char*> HostFunctions[] = {
    {SupportedFeatures::SetActivities,
     "'setActivities':function(activities, callback){ window.Native('setActivities',activities, callback); }"},
    {SupportedFeatures::StartFlow,
     "'startFlow':function(caption, url, endUrl, refreshAfterFinish){ window.Native('startFlow',{'caption' : caption, "
     "'url' : url, 'endUrl' : endUrl, 'refreshAfterFinish' : refreshAfterFinish}); }"},
    {SupportedFeatures::OpenSignaturePad,
     "'openSignaturePad':function(title, name, callback){ window.NativeFunc('openSignaturePad',{'title' : title, "
     "'name' : name}, callback); }"},
    {SupportedFeatures::ScanBarcode, "'scanBarcode':function(callback,allowedFormats){ window.NativeFunc('scanBarcode',"
                                     "{'allowedFormats':allowedFormats}, callback); }"},
};

/// Replaces each "$(Name)" of a resource, in one pass so that no value is taken for a placeholder.
QString Fill(const QString& resource, const QHash<QString, QString>& values) {
    // Names consist of word characters only, so a text such as "$(a-b)" stays as it is.
    static const QRegularExpression placeholder(uR"(\$\((\w+)\))"_s);
    const QString text = EmbeddedResourceUtility::ReadEmbeddedResource(u"Korvid/Web/html/"_s + resource);
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        // A name that `values` lacks becomes an empty text. With "a$(X)b" and X = "1" this appends
        // "a" and "1" and moves the position to 5, and the return adds "b".
        result += text.sliced(position, match.capturedStart() - position) + values.value(match.captured(1));
        position = match.capturedEnd();
    }
    return result + text.sliced(position);
}

QString Pixels(double size) {
    // QString::number writes a decimal point in every locale, as CSS requires: 12.5 becomes
    // "12.5px".
    return QString::number(size) + u"px"_s;
}

/// The font file as it is, the one source that every engine reads: a second, compressed copy of the same font in front
/// of it would add its size again to each page's style sheet.
const QString& FontDeclaration() {
    // Encoded once, at the first call, and kept. Base64 has no quotes, brackets or spaces, so the
    // address can stand unquoted inside `url(...)`.
    static const QString declaration =
        u"@font-face { font-family: 'fontMedium'; src: url(data:application/octet-stream;base64,%1); }\n"_s.arg(
            QString::fromLatin1(
                EmbeddedResourceUtility::GetStream(u"Korvid/fonts/TextMedium.otf"_s)->readAll().toBase64()));
    return declaration;
}

} // namespace

QString GetApplicationStyleCss() {
    const auto device = Service::DeviceConfiguration.Get();
    const auto styles = Service::ApplicationStyleManager.Get();
    // Sizes and colours are read anew at each call; only the font declaration is kept.
    return FontDeclaration() +
           Fill(u"application.css"_s, {
                                          {"Label", Pixels(device->Label())},
                                          {"SmallText", Pixels(device->SmallText())},
                                          {"Body1", Pixels(device->Body1())},
                                          {"Body2", Pixels(device->Body2())},
                                          {"Headline1", Pixels(device->Headline1())},
                                          {"Headline4", Pixels(device->Headline4())},
                                          {"Background", styles->BackgroundColorAsHtml()},
                                          {"SelectionBackground", styles->SelectionBackgroundColorAsHtml()},
                                          {"Text", styles->TextColorAsHtml()},
                                          {"Accent", styles->AccentColorAsHtml()},
                                          {"Neutral400", styles->Neutral400ColorAsAsHtml()},
                                          {"Neutral600", styles->Neutral600ColorAsAsHtml()},
                                      });
}

namespace {

template <class Predicate>
QString HostScript(const QString& style, const QString& version, const QString& versionString, Predicate offers) {
    // As JSON strings, the values are valid JavaScript literals whatever quotes or line breaks
    // they hold. These two members are present for every page, whatever `offers` answers.
    QStringList members{u"'versionString':"_s + ToJsonString(versionString), u"'version':"_s + ToJsonString(version)};
    for (const auto& [feature, member] : HostFunctions) {
        if (offers(feature))
            members.append(member);
    }
    // The style arrives with its quotes, so the resource must not put its own around "$(Style)".
    return Fill(u"host.js"_s, {{"Style", ToJsonString(style)}, {"Members", members.join(u", ")}});
}

} // namespace

QString GetCustomJavaScriptCode(const QString& style, const QString& version, const QString& versionString,
                                SupportedFeatures features) {
    // Testing for a nonzero result would be wrong, because OpenSignaturePad shares bits with
    // others: ScanBarcode alone gives 4 & 5 = 4, which is not 5, so no signature pad is offered.
    return HostScript(style, version, versionString,
                      [features](SupportedFeatures feature) { return (int(features) & int(feature)) == int(feature); });
}

QString GetOnlinePageJavaScriptCode(const QString& version, const QString& versionString) {
    // Compares whole values, so the bits that OpenSignaturePad shares with SetActivities play no
    // part.
    return HostScript({}, version, versionString, [](SupportedFeatures feature) {
        return feature == SupportedFeatures::OpenSignaturePad || feature == SupportedFeatures::ScanBarcode;
    });
}

} // namespace Korvid::WebUtils
