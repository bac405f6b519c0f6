/*
 * Turns a Value into JSON text, compact or indented. Each call works with a fresh writer that
 * walks the value recursively and appends to a single string, so nested lists and maps share the
 * depth count, the empty flag and the length limit. With a limit the walk stops early and can
 * leave brackets open, so such a text is good for showing or comparing but need not parse.
 */
#include "foundation/values/Json.h"
#include "foundation/values/NumberText.h"

#include <cmath>

namespace Korvid {

namespace {

// Asked for map members only: one without a JSON form is left out with its key, while in a list it
// becomes null, so that the items after it keep their index.
bool HasJsonForm(const Value& value) {
    return !value.IsUndefined() && !value.IsHandle() && !value.IsFunction();
}

/// Writes one value as JSON text. Boost's serializer is of no use here: it knows no decimals and writes 1.5 as "1.5E0".
class JsonWriter {
public:
    explicit JsonWriter(JsonFormat format, qsizetype limit = -1)
        : indented_(format == JsonFormat::Indented), limit_(limit) {}

    QString Take() { return std::move(text_); }

    void Write(const Value& value) {
        if (IsFull())
            return;
        switch (value.Kind()) {
        case ValueKind::Bool:
            return Append(value.AsBool() ? u"true" : u"false");
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::Decimal:
            return Append(value.ToString());
        case ValueKind::Double:
            return WriteDouble(value.AsDouble());
        case ValueKind::DateTime:
            return WriteText(value.AsDateTime().ToIsoString());
        case ValueKind::String:
        case ValueKind::Bytes:
        case ValueKind::Uri:
            return WriteText(value.ToString());
        case ValueKind::List:
            return WriteList(value.AsList());
        case ValueKind::Map:
            return WriteMap(value.AsMap());
        default:
            return Append(u"null");
        }
    }

private:
    // Keeps a double recognizable as one: 3 gives "3" and is written as 3.0, while 0.5 and 1E+15
    // already show it. JSON has no NaN or infinity, so these become quoted texts.
    void WriteDouble(double number) {
        const QString text = DoubleToText(number);
        if (!std::isfinite(number))
            return WriteText(text);
        Append(text);
        if (!text.contains(u'.') && !text.contains(u'E'))
            Append(u".0");
    }

    void WriteText(QStringView text) {
        // Only what fits is looked at, so that a text of millions of characters costs no more than a short one.
        if (limit_ >= 0)
            text = text.first(std::min(text.size(), std::max<qsizetype>(limit_ - text_.size(), 0)));
        // A clipped text still gets its closing quote, but past the cut of ToJsonStart: with limit
        // 5 and nothing written yet, "abcdefgh" becomes five letters and two quotes, 7 characters,
        // of which 6 are kept.
        text_ += u'"';
        qsizetype written = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t character = text[i].unicode();
            // U+2028 and U+2029 are legal in JSON strings, but older JavaScript takes them for
            // line ends inside a literal.
            if (character >= u' ' && character != u'"' && character != u'\\' && character != 0x2028 &&
                character != 0x2029)
                continue;
            Append(text.sliced(written, i - written));
            WriteEscaped(character);
            written = i + 1;
        }
        Append(text.sliced(written));
        text_ += u'"';
    }

    void WriteEscaped(char16_t character) {
        constexpr QStringView Characters = u"\"\\\b\f\n\r\t";
        constexpr QStringView Letters = u"\"\\bfnrt";
        text_ += u'\\';
        if (const qsizetype index = Characters.indexOf(character); index >= 0)
            text_ += Letters[index];
        else
            text_ += QString::asprintf("u%04x", unsigned(character));
    }

    void WriteList(const ValueList& list) {
        Open(u'[');
        for (const Value& item : list) {
            if (IsFull())
                return;
            BeginItem();
            Write(item);
        }
        Close(u']');
    }

    void WriteMap(const ValueMap& map) {
        Open(u'{');
        for (const auto& [key, value] : map) {
            if (IsFull())
                return;
            // Must come before BeginItem, or a skipped member would leave a stray comma.
            if (!HasJsonForm(value))
                continue;
            BeginItem();
            WriteText(key);
            Append(indented_ ? u": " : u":");
            Write(value);
        }
        Close(u'}');
    }

    void Open(char16_t bracket) {
        // Bounds the recursion too; a depth of exactly MaxJsonDepth is still written.
        if (++depth_ > MaxJsonDepth)
            throw JsonException("The value is nested too deeply to be written as JSON.");
        text_ += bracket;
        isEmpty_ = true;
    }

    void BeginItem() {
        if (!std::exchange(isEmpty_, false))
            text_ += u',';
        BreakLine();
    }

    void Close(char16_t bracket) {
        --depth_;
        // One flag serves all levels, because a parent that has just had a child closed is not
        // empty. In [[],1] the inner Close clears the flag, so the 1 gets its comma.
        if (!std::exchange(isEmpty_, false))
            BreakLine();
        text_ += bracket;
    }

    void BreakLine() {
        if (indented_)
            text_ += u'\n' + QString(depth_ * 2, u' ');
    }

    void Append(QStringView text) { text_ += text; }

    // Strictly greater, so a text of exactly the limit is still finished.
    bool IsFull() const { return limit_ >= 0 && text_.size() > limit_; }

    const bool indented_;
    /// The length past which nothing more is written; none when negative.
    const qsizetype limit_;
    QString text_;
    int depth_ = 0;
    /// Whether the innermost open list or map has no item yet.
    bool isEmpty_ = false;
};

} // namespace

QString ToJsonString(const Value& value, JsonFormat format) {
    JsonWriter writer(format);
    writer.Write(value);
    return writer.Take();
}

// A result longer than maxLength, by its one extra character, tells the caller that the whole text
// did not fit.
QString ToJsonStart(const Value& value, qsizetype maxLength) {
    JsonWriter writer(JsonFormat::Compact, maxLength);
    writer.Write(value);
    QString text = writer.Take();
    if (text.size() > maxLength + 1)
        text.truncate(maxLength + 1);
    return text;
}

QByteArray ToJson(const Value& value, JsonFormat format) {
    return ToJsonString(value, format).toUtf8();
}

} // namespace Korvid
