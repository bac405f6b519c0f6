#include "foundation/values/Json.h"
#include "foundation/values/NumberText.h"

#include <cmath>

namespace Korvid {

namespace {

bool HasJsonForm(const Value& value) {
    return !value.IsUndefined() && !value.IsHandle() && !value.IsFunction();
}

/// Writes one value as JSON text. Boost's serializer is of no use here: it knows no decimals and writes 1.5 as "1.5E0".
class JsonWriter {
public:
    explicit JsonWriter(JsonFormat format) : indented_(format == JsonFormat::Indented) {}

    QString Take() { return std::move(text_); }

    void Write(const Value& value) {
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
    void WriteDouble(double number) {
        const QString text = DoubleToText(number);
        if (!std::isfinite(number))
            return WriteText(text);
        Append(text);
        if (!text.contains(u'.') && !text.contains(u'E'))
            Append(u".0");
    }

    void WriteText(QStringView text) {
        text_ += u'"';
        qsizetype written = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t character = text[i].unicode();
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
            BeginItem();
            Write(item);
        }
        Close(u']');
    }

    void WriteMap(const ValueMap& map) {
        Open(u'{');
        for (const auto& [key, value] : map) {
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
        if (!std::exchange(isEmpty_, false))
            BreakLine();
        text_ += bracket;
    }

    void BreakLine() {
        if (indented_)
            text_ += u'\n' + QString(depth_ * 2, u' ');
    }

    void Append(QStringView text) { text_ += text; }

    const bool indented_;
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

QByteArray ToJson(const Value& value, JsonFormat format) {
    return ToJsonString(value, format).toUtf8();
}

} // namespace Korvid
