#include "ui/theme/text/TextPortions.h"

namespace Korvid {

void TextPortions::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    shown_.clear();
    end_ = 0;
    Q_EMIT textChanged();
    showMore();
}

void TextPortions::showMore() {
    if (!HasMore() && !shown_.isEmpty())
        return;
    const qsizetype end = PortionEnd(text_, end_);
    shown_.append(text_.sliced(end_, end - end_));
    end_ = end;
    Q_EMIT shownChanged();
}

qsizetype TextPortions::PortionEnd(QStringView text, qsizetype from, qsizetype length) {
    const qsizetype limit = from + length;
    if (limit >= text.size())
        return text.size();
    // The break stays with the portion before it, so that the next one starts on its own line or word. A line break
    // early in the window would leave a stub of a portion, so it counts only in the window's second half.
    const QStringView window = text.sliced(from, length);
    if (const qsizetype at = window.lastIndexOf(u'\n'); at >= length / 2)
        return from + at + 1;
    if (const qsizetype at = window.lastIndexOf(u' '); at > 0)
        return from + at + 1;
    return text[limit].isLowSurrogate() ? limit - 1 : limit;
}

} // namespace Korvid
