#include "foundation/culture/Culture.h"

#include <QRegularExpression>

namespace Korvid {

std::optional<Culture> Culture::Find(const QString& tag) {
    const Culture culture{QLocale(tag)};
    return culture.IsInvariant() ? std::nullopt : std::optional(culture);
}

QList<Culture> Culture::All() {
    QList<Culture> mainRegions;
    QList<Culture> others;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (locale.language() != QLocale::C)
            (locale == QLocale(locale.language()) ? mainRegions : others).append(Culture(locale));
    }
    return mainRegions + others;
}

QString Culture::Name() const {
    return IsInvariant() ? QString() : locale_.name().replace(u'_', u'-');
}

QString Culture::LanguageCode() const {
    return IsInvariant() ? QString() : QLocale::languageToCode(locale_.language());
}

QString Culture::DateSeparator() const {
    static const QRegularExpression separator(u"[./-]"_s);
    const QRegularExpressionMatch match = separator.match(ShortDatePattern());
    return match.hasMatch() ? match.captured() : u"/"_s;
}

QString Culture::ShortDatePattern() const {
    static const QRegularExpression year(u"y+"_s);
    return IsInvariant() ? u"MM/dd/yyyy"_s : locale_.dateFormat(QLocale::ShortFormat).replace(year, u"yyyy"_s);
}

QString Culture::ShortTimePattern() const {
    return IsInvariant() ? u"HH:mm"_s : locale_.timeFormat(QLocale::ShortFormat);
}

QString Culture::FormatNumber(Decimal number, std::optional<int> places) const {
    QString text = FormatNumberToType(number, places);
    if (text.startsWith(u'-'))
        text.replace(0, 1, NegativeSign());
    return text;
}

QString Culture::FormatNumberToType(Decimal number, std::optional<int> places) const {
    if (places)
        number = number.Round(*places, Rounding::HalfAwayFromZero);
    QString text = number.ToString();
    if (places && *places > number.Scale())
        text += (number.Scale() == 0 ? u"."_s : QString()) + QString(*places - number.Scale(), u'0');
    return text.replace(u'.', DecimalSeparator());
}

std::optional<Decimal> Culture::ParseNumber(const QString& text) const {
    // Where the separator is a comma, "1.000" must not pass for one.
    if (DecimalSeparator() != u'.' && text.contains(u'.'))
        return std::nullopt;
    return Decimal::TryParse(QString(text).replace(DecimalSeparator(), u"."_s).replace(NegativeSign(), u"-"_s));
}

} // namespace Korvid
