/*
 * Turns barcode formats into script names and back by searching one constant table, which also
 * supplies the list of formats and, through the script name, the key for the text the user sees.
 */
#include "platform/images/CodeFormatNames.h"

#include "foundation/texts/Texts.h"

#include <algorithm>
#include <iterator>

namespace Korvid {
namespace {

struct Named {
    CodeFormat Format;
    const char16_t* Name;
};

// The rows stay in ascending order of value, because AllCodeFormats returns them as they stand; a
// format without a row would be neither listed nor found by name.
constexpr Named Names[] = {
    {CodeFormat::AZTEC, u"AZTEC"},
    {CodeFormat::CODABAR, u"CODABAR"},
    {CodeFormat::CODE_39, u"CODE_39"},
    {CodeFormat::CODE_93, u"CODE_93"},
    {CodeFormat::CODE_128, u"CODE_128"},
    {CodeFormat::DATA_MATRIX, u"DATA_MATRIX"},
    {CodeFormat::EAN_8, u"EAN_8"},
    {CodeFormat::EAN_13, u"EAN_13"},
    {CodeFormat::ITF, u"ITF"},
    {CodeFormat::MAXICODE, u"MAXICODE"},
    {CodeFormat::PDF_417, u"PDF_417"},
    {CodeFormat::QR_CODE, u"QR_CODE"},
    {CodeFormat::RSS_14, u"RSS_14"},
    {CodeFormat::RSS_EXPANDED, u"RSS_EXPANDED"},
    {CodeFormat::UPC_A, u"UPC_A"},
    {CodeFormat::UPC_E, u"UPC_E"},
    {CodeFormat::UPC_EAN_EXTENSION, u"UPC_EAN_EXTENSION"},
    {CodeFormat::MSI, u"MSI"},
    {CodeFormat::PLESSEY, u"PLESSEY"},
    {CodeFormat::IMB, u"IMB"},
};

} // namespace

QList<CodeFormat> AllCodeFormats() {
    QList<CodeFormat> all;
    for (const Named& each : Names)
        all.append(each.Format);
    return all;
}

std::optional<CodeFormat> CodeFormatByName(QStringView name) {
    const auto found = std::ranges::find_if(Names, [&](const Named& each) { return name == QStringView(each.Name); });
    return found == std::end(Names) ? std::nullopt : std::optional(found->Format);
}

QString NameOf(CodeFormat format) {
    const auto found = std::ranges::find(Names, format, &Named::Format);
    // A value without a row is named by its number: EAN_8 and EAN_13 combined are 64 + 128, which
    // gives "192".
    return found == std::end(Names) ? QString::number(int(format)) : QString::fromUtf16(found->Name);
}

QString ReadableNameOf(CodeFormat format) {
    const QString name = NameOf(format);
    const QString readable = Texts::General(u"CodeFormat_"_s + name);
    // A format without a text of its own shows its script name instead of a blank.
    return readable.isEmpty() ? name : readable;
}

} // namespace Korvid
