#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/NewestWins.h"

#include <QColor>
#include <QEasingCurve>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A label that changes its text by fading its colour out and in again. Belongs to the UI thread.
class LabelFaderViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Text, shownText_.Get())
    STORED_PROPERTY(QColor, Color)

public:
    static constexpr std::chrono::milliseconds FadeTime{700};
    static constexpr std::chrono::milliseconds FadeRate{16};

    LabelFaderViewModel(QString text, QColor color);

    /// `Text` follows once the old text has faded out. After an empty text, nothing fades in.
    void SetText(QString text);

    /// False if a later fade took over.
    Task<bool> FadeOutAsync();
    Task<bool> FadeInAsync();

private:
    Task<> ChangeTextAsync();
    Task<bool> FadeAsync(int alpha, QEasingCurve easing);

    const QColor baseColor_;
    Observable<QString> shownText_;
    QString requestedText_;
    NewestWins fades_;
};

} // namespace Korvid
