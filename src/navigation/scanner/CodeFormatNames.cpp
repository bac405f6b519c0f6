/*
 * Maps code formats to their script names and back through one table, which all three functions
 * search or walk in its order.
 */
#include "navigation/scanner/CodeFormatNames.h"

#include <array>
#include <utility>

namespace Korvid {
namespace {

// The order of the rows is the order that AllCodeFormats returns. The size is fixed: a row too
// many does not compile, but with a row too few the last element would be format 0 with an empty
// name, which AllCodeFormats would list as well.
constexpr std::array<std::pair<CodeFormat, QStringView>, 20> Names{{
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
}};

} // namespace

QList<CodeFormat> AllCodeFormats() {
    QList<CodeFormat> all;
    for (const auto& [format, name] : Names)
        all.append(format);
    return all;
}

// A format without a row gives its number as text, which CodeFormatFromName does not read back.
QString CodeFormatName(CodeFormat format) {
    for (const auto& [known, name] : Names) {
        if (known == format)
            return name.toString();
    }
    return QString::number(int(format));
}

std::optional<CodeFormat> CodeFormatFromName(QStringView name) {
    for (const auto& [format, known] : Names) {
        if (known == name)
            return format;
    }
    return std::nullopt;
}

} // namespace Korvid
