#include "ui/theme/text/StyledTextParts.h"

using namespace Qt::StringLiterals;

namespace Korvid {

StyledTextParts& StyledTextParts::Add(const QString& text, const std::optional<QColor>& color) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == u'\r')
            continue;
        if (ch == u'\n') {
            escaped += "<br>"_L1;
            dropsSpace_ = true;
        } else if (ch.isSpace()) {
            // A space that would be dropped becomes a no-break one, which the format keeps; the plain space between
            // two of those still lets the line break there.
            escaped += dropsSpace_ ? "&nbsp;"_L1 : " "_L1;
            dropsSpace_ = !dropsSpace_;
        } else {
            escaped += ch == u'<' ? "&lt;"_L1 : ch == u'>' ? "&gt;"_L1 : ch == u'&' ? "&amp;"_L1 : QString(ch);
            dropsSpace_ = false;
        }
    }
    if (color)
        markup_ += u"<font color=\"%1\">%2</font>"_s.arg(color->name(QColor::HexArgb), escaped);
    else
        markup_ += escaped;
    return *this;
}

} // namespace Korvid
