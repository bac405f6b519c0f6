#pragma once

#include "framework/support/Prelude.h"

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace Korvid {

enum class Rounding { HalfToEven, HalfAwayFromZero, TowardZero };

/// An exact decimal number for money and minutes: a 96-bit integer (28 to 29 digits) with 0 to 28 decimal places. A
/// plain value, usable on any thread.
///
/// Trailing zeros are kept in the text ("1.50") and ignored by comparison. A result with too many places is rounded
/// half to even; one that is too large throws OverflowException.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) : low_(quint64(value)) {
        if constexpr (std::is_signed_v<T>) {
            negative_ = value < 0;
            low_ = negative_ ? 0 - low_ : low_;
        }
    }

    static Decimal MaxValue();
    static Decimal MinValue() { return -MaxValue(); }

    /// Keeps the 15 significant digits that a double is sure of, so 0.1 + 0.2 gives 0.3.
    static Decimal FromDouble(double value);
    /// As FromDouble, but nothing for NaN, an infinity and a number beyond any decimal.
    static std::optional<Decimal> TryFromDouble(double value);

    /// Reads "[+-]digits[.digits][e[+-]digits]" with blanks around it, whatever the culture.
    static std::optional<Decimal> TryParse(QStringView text);
    /// As TryParse, but throws FormatException.
    static Decimal Parse(QStringView text);

    /// The number of decimal places, trailing zeros included.
    constexpr int Scale() const { return scale_; }
    constexpr bool IsZero() const { return low_ == 0 && high_ == 0; }
    bool IsInteger() const { return Truncate() == *this; }

    Decimal Round(int places = 0, Rounding rounding = Rounding::HalfToEven) const;
    Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
    Decimal Abs() const { return negative_ ? -*this : *this; }
    /// The same number without trailing zeros.
    Decimal Normalized() const;

    /// The nearest double.
    double ToDouble() const;
    /// These drop the fraction, and throw OverflowException when the rest does not fit.
    qint32 ToInt32() const;
    qint64 ToInt64() const;
    /// With a point and never an exponent: "-1234.50".
    QString ToString() const;

    Decimal operator-() const;
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    /// Division by zero throws ArgumentException.
    friend Decimal operator/(Decimal a, Decimal b);
    /// The remainder has the sign of `a`.
    friend Decimal operator%(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    friend struct WideDecimal;

    quint64 low_ = 0;
    quint32 high_ = 0;
    quint8 scale_ = 0;
    bool negative_ = false;
};

} // namespace Korvid
