#include "foundation/values/JsonTextFilter.h"

#include <QChar>

#include <charconv>

namespace Korvid {
namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView Replacement = "\\uFFFD";
constexpr qsizetype EscapeSize = Replacement.size();

/// The code unit of the "\uXXXX" that `text` starts with; 0 if it starts with anything else.
char16_t EscapedUnit(QByteArrayView text) {
    if (text.size() < EscapeSize || !text.startsWith("\\u"))
        return 0;
    quint16 unit = 0;
    const char* end = text.data() + EscapeSize;
    return std::from_chars(text.data() + 2, end, unit, 16).ptr == end ? unit : 0;
}

/// Whether the escape that `text` starts with, or may start with, goes on beyond its end.
bool MayBeUnfinishedEscape(QByteArrayView text) {
    return text.size() < EscapeSize &&
           QByteArrayView("\\u").startsWith(text.first(std::min<qsizetype>(text.size(), 2)));
}

/// Repairs `text` in place and answers how much of it is settled.
qsizetype ReplaceLoneSurrogates(QByteArray& text) {
    for (qsizetype at = text.indexOf('\\'); at >= 0; at = text.indexOf('\\', at + 2)) {
        const QByteArrayView rest = QByteArrayView(text).sliced(at);
        if (MayBeUnfinishedEscape(rest))
            return at;
        const char16_t unit = EscapedUnit(rest);
        if (QChar::isHighSurrogate(unit) && MayBeUnfinishedEscape(rest.sliced(EscapeSize)))
            return at;
        if (QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(EscapedUnit(rest.sliced(EscapeSize))))
            at += EscapeSize;
        else if (QChar::isSurrogate(unit))
            text.replace(at, EscapeSize, Replacement);
    }
    return text.size();
}

} // namespace

QByteArray JsonTextFilter::Feed(QByteArray piece) {
    QByteArray text = heldBack_.isEmpty() ? std::move(piece) : Finish() + piece;
    if (isAtStart_ && text.size() < ByteOrderMark.size() && ByteOrderMark.startsWith(text)) {
        heldBack_ = text;
        return {};
    }
    if (std::exchange(isAtStart_, false) && text.startsWith(ByteOrderMark))
        text.remove(0, ByteOrderMark.size());
    const qsizetype settled = ReplaceLoneSurrogates(text);
    heldBack_ = text.sliced(settled);
    text.truncate(settled);
    return text;
}

} // namespace Korvid
