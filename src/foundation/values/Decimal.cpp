#include "foundation/values/Decimal.h"

#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <limits>

namespace Korvid {

namespace {

/// Wide enough for every intermediate result: at most 29 digits, moved left by at most 58 places.
using Wide = boost::multiprecision::int512_t;

const Wide MaxUnits = (Wide(1) << 96) - 1;

/// Digits of a text beyond these can only decide a rounding.
constexpr int MaxParsedDigits = 60;

Wide PowerOfTen(int exponent) {
    return pow(Wide(10), unsigned(exponent));
}

Wide DropDigits(const Wide& units, int count, Rounding rounding) {
    if (count == 0)
        return units;
    if (count > 2 * MaxParsedDigits)
        return 0;
    const Wide divisor = PowerOfTen(count);
    const Wide quotient = units / divisor;
    const Wide twiceRest = abs(units % divisor) * 2;
    const bool tieRoundsUp = rounding == Rounding::HalfAwayFromZero || quotient % 2 != 0;
    const bool up = rounding != Rounding::TowardZero && (twiceRest > divisor || (twiceRest == divisor && tieRoundsUp));
    return up ? quotient + units.sign() : quotient;
}

[[noreturn]] void ThrowOverflow(const char* target) {
    throw OverflowException(u"The value is too large or too small for %1."_s.arg(QLatin1String(target)));
}

void RequireDivisor(Decimal divisor) {
    if (divisor.IsZero())
        throw ArgumentException("Attempted to divide by zero.");
}

bool TakeSign(QStringView& text) {
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    return negative;
}

} // namespace

/// The number `Units` / 10^`Scale` with room to calculate exactly, before it is rounded to fit a Decimal.
struct WideDecimal {
    Wide Units;
    int Scale = 0;

    static WideDecimal Of(Decimal value) {
        const Wide magnitude = (Wide(value.high_) << 64) | value.low_;
        return {value.negative_ ? -magnitude : magnitude, value.scale_};
    }

    static std::optional<WideDecimal> FromDigits(QStringView text) {
        WideDecimal number;
        int significantDigits = 0;
        bool hasDigit = false;
        bool inFraction = false;
        bool droppedNonZero = false;
        for (const QChar character : text) {
            if (character == u'.' && !std::exchange(inFraction, true))
                continue;
            if (character < u'0' || character > u'9')
                return std::nullopt;
            hasDigit = true;
            number.Scale += inFraction;
            if (significantDigits < MaxParsedDigits) {
                number.Units = number.Units * 10 + (character.unicode() - u'0');
                significantDigits += number.Units != 0;
            } else {
                --number.Scale;
                droppedNonZero |= character != u'0';
            }
        }
        if (droppedNonZero)
            number.MarkInexact();
        return hasDigit ? std::optional(number) : std::nullopt;
    }

    /// Appends a last digit 1, so that what was cut off cannot be mistaken for an exact half.
    void MarkInexact() {
        Units = Units * 10 + Units.sign();
        ++Scale;
    }

    Wide UnitsAt(int scale) const { return scale == Scale ? Units : Units * PowerOfTen(scale - Scale); }

    std::optional<Decimal> TryNarrow() const {
        if (Scale < 0) {
            if (Scale < -Decimal::MaxScale)
                return Units == 0 ? std::optional(Decimal()) : std::nullopt;
            return WideDecimal{UnitsAt(0), 0}.TryNarrow();
        }
        for (int scale = std::min(Scale, Decimal::MaxScale); scale >= 0; --scale) {
            const Wide magnitude = abs(DropDigits(Units, Scale - scale, Rounding::HalfToEven));
            if (magnitude > MaxUnits)
                continue;
            Decimal result;
            result.low_ = quint64(magnitude & std::numeric_limits<quint64>::max());
            result.high_ = quint32(magnitude >> 64);
            result.scale_ = quint8(scale);
            result.negative_ = Units < 0 && magnitude != 0;
            return result;
        }
        return std::nullopt;
    }

    Decimal Narrow() const {
        if (const auto result = TryNarrow())
            return *result;
        ThrowOverflow("a decimal");
    }

    WideDecimal WithoutTrailingZeros(int minimumScale) const {
        WideDecimal result = *this;
        for (; result.Scale > minimumScale && result.Units % 10 == 0; --result.Scale)
            result.Units /= 10;
        return result;
    }
};

Decimal Decimal::MaxValue() {
    return WideDecimal{MaxUnits, 0}.Narrow();
}

Decimal Decimal::FromDouble(double value) {
    const auto result = TryFromDouble(value);
    if (!result)
        ThrowOverflow("a decimal");
    return *result;
}

std::optional<Decimal> Decimal::TryFromDouble(double value) {
    const auto result = TryParse(QString::number(value, 'e', 14));
    return result ? std::optional(result->Normalized()) : std::nullopt;
}

std::optional<Decimal> Decimal::TryParse(QStringView text) {
    text = text.trimmed();
    const bool negative = TakeSign(text);
    short exponent = 0;
    if (const qsizetype mark = text.indexOf(u'e', 0, Qt::CaseInsensitive); mark >= 0) {
        bool ok = false;
        exponent = text.sliced(mark + 1).toShort(&ok);
        if (!ok)
            return std::nullopt;
        text.truncate(mark);
    }
    const auto number = WideDecimal::FromDigits(text);
    if (!number)
        return std::nullopt;
    return WideDecimal{negative ? -number->Units : number->Units, number->Scale - exponent}.TryNarrow();
}

Decimal Decimal::Parse(QStringView text) {
    if (const auto value = TryParse(text))
        return *value;
    // The text may be a script's, of any length.
    throw FormatException(u"'%1' is not a valid decimal number."_s.arg(Excerpt(text.toString())));
}

Decimal Decimal::Round(int places, Rounding rounding) const {
    if (places < 0)
        throw ArgumentOutOfRangeException("places", "A decimal cannot be rounded to a negative number of places.");
    if (places >= scale_)
        return *this;
    return WideDecimal{DropDigits(WideDecimal::Of(*this).Units, scale_ - places, rounding), places}.Narrow();
}

Decimal Decimal::Normalized() const {
    return WideDecimal::Of(*this).WithoutTrailingZeros(0).Narrow();
}

double Decimal::ToDouble() const {
    // A double holds both the digits and the power of ten exactly, so their quotient is correctly rounded.
    constexpr int MaxExactPowerOfTen = 22;
    if (high_ != 0 || low_ >> std::numeric_limits<double>::digits != 0 || scale_ > MaxExactPowerOfTen)
        return ToString().toDouble();
    double divisor = 1;
    for (int place = 0; place < scale_; ++place)
        divisor *= 10;
    return (negative_ && low_ != 0 ? -double(low_) : double(low_)) / divisor;
}

qint32 Decimal::ToInt32() const {
    const qint64 whole = ToInt64();
    if (!std::in_range<qint32>(whole))
        ThrowOverflow("a 32-bit integer");
    return qint32(whole);
}

qint64 Decimal::ToInt64() const {
    const Wide whole = WideDecimal::Of(Truncate()).Units;
    if (whole < std::numeric_limits<qint64>::min() || whole > std::numeric_limits<qint64>::max())
        ThrowOverflow("a 64-bit integer");
    return qint64(whole);
}

QString Decimal::ToString() const {
    QString text = high_ == 0 ? QString::number(low_) : QString::fromStdString(WideDecimal::Of(Abs()).Units.str());
    if (scale_ > 0) {
        text = text.rightJustified(scale_ + 1, u'0');
        text.insert(text.size() - scale_, u'.');
    }
    return negative_ ? u'-' + text : text;
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result.negative_ = !negative_ && !IsZero();
    return result;
}

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a.Scale(), b.Scale());
    return WideDecimal{WideDecimal::Of(a).UnitsAt(scale) + WideDecimal::Of(b).UnitsAt(scale), scale}.Narrow();
}

Decimal operator*(Decimal a, Decimal b) {
    return WideDecimal{WideDecimal::Of(a).Units * WideDecimal::Of(b).Units, a.Scale() + b.Scale()}.Narrow();
}

Decimal operator/(Decimal a, Decimal b) {
    RequireDivisor(b);
    // One place more than can be kept, so that the rounding is right.
    const int scale = Decimal::MaxScale + 1;
    const Wide dividend = WideDecimal::Of(a).UnitsAt(scale + b.Scale());
    const Wide divisor = WideDecimal::Of(b).Units;
    WideDecimal quotient{dividend / divisor, scale};
    if (dividend % divisor == 0)
        return quotient.WithoutTrailingZeros(std::max(0, a.Scale() - b.Scale())).Narrow();
    quotient.MarkInexact();
    return quotient.Narrow().Normalized();
}

Decimal operator%(Decimal a, Decimal b) {
    RequireDivisor(b);
    const int scale = std::max(a.Scale(), b.Scale());
    return WideDecimal{WideDecimal::Of(a).UnitsAt(scale) % WideDecimal::Of(b).UnitsAt(scale), scale}.Narrow();
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    const int scale = std::max(a.Scale(), b.Scale());
    return WideDecimal::Of(a).UnitsAt(scale).compare(WideDecimal::Of(b).UnitsAt(scale)) <=> 0;
}

} // namespace Korvid
