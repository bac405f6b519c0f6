#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The font families, one per weight: `font.family: Fonts.Bold`.
///
/// The text families also show boxed text, the characters of the stock icons and those of the solid icon font.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString Light MEMBER Light CONSTANT)
    Q_PROPERTY(QString Regular MEMBER Regular CONSTANT)
    Q_PROPERTY(QString Medium MEMBER Medium CONSTANT)
    Q_PROPERTY(QString Bold MEMBER Bold CONSTANT)
    Q_PROPERTY(QString AwesomeRegular MEMBER AwesomeRegular CONSTANT)
    Q_PROPERTY(QString AwesomeSolid MEMBER AwesomeSolid CONSTANT)

public:
    static constexpr QLatin1StringView Light{"Tambrel Light"};
    static constexpr QLatin1StringView Medium{"Tambrel Medium"};
    /// On the desktop, regular text is set in the medium weight too.
    static constexpr QLatin1StringView Regular = Medium;
    static constexpr QLatin1StringView Bold{"Tambrel Bold"};
    static constexpr QLatin1StringView AwesomeRegular{"Tambrel Awesome Regular"};
    static constexpr QLatin1StringView AwesomeSolid{"Tambrel Awesome Solid"};

    /// Loads the embedded fonts, once per process, and makes Medium the default. Call it on the UI thread.
    static void Install();
};

} // namespace Korvid
