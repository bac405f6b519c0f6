#pragma once

#include "foundation/culture/Culture.h"
#include "ui/theme/inputs/DateAndTimeBoxBase.h"

namespace Korvid {

/// A date typed in the formatting culture's short pattern; the value is an ISO day, "2024-03-02". Belongs to the UI
/// thread.
class DateTextBoxModel : public DateAndTimeBoxBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DateTextBoxModel(QObject* parent = nullptr);

protected:
    QString HandleInput(const QString& text) const override;
    std::optional<QString> ParseInput(const QString& text) const override;
    QString GetTextBasedOnValue() const override;

private:
    const Culture culture_;
    const QString pattern_;
    const QChar separator_;
};

/// Hours and minutes of a day typed as "hh:mm"; the value is "09:30". Belongs to the UI thread.
class TimeTextBoxModel : public DateAndTimeBoxBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using DateAndTimeBoxBase::DateAndTimeBoxBase;

protected:
    QString HandleInput(const QString& text) const override;
    std::optional<QString> ParseInput(const QString& text) const override;
    QString GetTextBasedOnValue() const override;
};

} // namespace Korvid
