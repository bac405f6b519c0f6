#pragma once

#include "support/attachments/PdfFile.h"

namespace Korvid {

/// A PDF document of one page, 200 by 100 points, filled red but for a white margin of 20; `padding` bytes of an
/// unused stream make it as large as a test needs.
inline QByteArray SamplePdf(qsizetype padding = 0) {
    const QByteArray content = "1 0 0 rg 20 20 160 60 re f";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Length " + QByteArray::number(padding) + " >>\nstream\n" + QByteArray(padding, 'x') + "\nendstream",
    };
    return PdfFile(objects);
}

} // namespace Korvid
