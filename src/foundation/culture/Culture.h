#pragma once

#include "foundation/values/Decimal.h"

#include <QList>
#include <QLocale>

#include <optional>

namespace Korvid {

/// A language with its regional formats. A plain value, usable on any thread.
class Culture {
public:
    /// The invariant culture: English, no region, an empty name.
    Culture() = default;
    explicit Culture(QLocale locale) : locale_(std::move(locale)) {}

    /// By a tag such as "de-CH", "de" or "de_CH.UTF-8", in any letter case; nothing for an unknown language.
    static std::optional<Culture> Find(const QString& tag);
    /// Every known culture; of each language, the one of its main region comes first.
    static QList<Culture> All();

    const QLocale& Locale() const { return locale_; }
    bool IsInvariant() const { return locale_.language() == QLocale::C; }
    /// "de-CH".
    QString Name() const;
    /// "de".
    QString LanguageCode() const;

    QString DecimalSeparator() const { return locale_.decimalPoint(); }
    /// "-" in most cultures, "\u2212" in Swedish, Finnish and Norwegian.
    QString NegativeSign() const { return locale_.negativeSign(); }
    QString DateSeparator() const;
    /// Patterns as QLocale takes them. The year always has four digits: "M/d/yyyy", "h:mm AP".
    QString ShortDatePattern() const;
    QString ShortTimePattern() const;

    /// A number to read: with this culture's decimal separator and minus sign and no grouping. Given `places`, exactly
    /// that many, halves rounded away from zero.
    QString FormatNumber(Decimal number, std::optional<int> places = std::nullopt) const;
    /// The same with "-" for the minus sign, the key that a number box takes and edits.
    QString FormatNumberToType(Decimal number, std::optional<int> places = std::nullopt) const;
    /// Reads what either writes.
    std::optional<Decimal> ParseNumber(const QString& text) const;

    friend bool operator==(const Culture&, const Culture&) = default;

private:
    QLocale locale_ = QLocale::c();
};

} // namespace Korvid
