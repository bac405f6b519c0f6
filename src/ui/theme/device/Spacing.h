/*
 * Publishes a fixed scale of pixel distances as constant properties of a QML singleton, with no
 * state and no behaviour of its own. A distance takes two lines, a property that makes the name
 * visible to QML and a constant that holds the number, and both must carry the same name. Because
 * the properties are CONSTANT they have no change signal: a binding reads the value and is not
 * told of any later change, so the numbers cannot vary by device or at run time.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The margins, paddings and spacings of views, in pixels: `anchors.margins: Spacing.Gap16`. A view takes every
/// distance from here, so that `./dev lint` catches a stray number and a new distance is a choice made in one place.
/// 0 and 1 need no token; a negative distance is written `-Spacing.Gap3`.
class Spacing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int Gap2 MEMBER Gap2 CONSTANT)
    Q_PROPERTY(int Gap3 MEMBER Gap3 CONSTANT)
    Q_PROPERTY(int Gap4 MEMBER Gap4 CONSTANT)
    Q_PROPERTY(int Gap5 MEMBER Gap5 CONSTANT)
    Q_PROPERTY(int Gap6 MEMBER Gap6 CONSTANT)
    Q_PROPERTY(int Gap7 MEMBER Gap7 CONSTANT)
    Q_PROPERTY(int Gap8 MEMBER Gap8 CONSTANT)
    Q_PROPERTY(int Gap9 MEMBER Gap9 CONSTANT)
    Q_PROPERTY(int Gap10 MEMBER Gap10 CONSTANT)
    Q_PROPERTY(int Gap11 MEMBER Gap11 CONSTANT)
    Q_PROPERTY(int Gap12 MEMBER Gap12 CONSTANT)
    Q_PROPERTY(int Gap13 MEMBER Gap13 CONSTANT)
    Q_PROPERTY(int Gap14 MEMBER Gap14 CONSTANT)
    Q_PROPERTY(int Gap15 MEMBER Gap15 CONSTANT)
    Q_PROPERTY(int Gap16 MEMBER Gap16 CONSTANT)
    Q_PROPERTY(int Gap17 MEMBER Gap17 CONSTANT)
    Q_PROPERTY(int Gap18 MEMBER Gap18 CONSTANT)
    Q_PROPERTY(int Gap19 MEMBER Gap19 CONSTANT)
    Q_PROPERTY(int Gap20 MEMBER Gap20 CONSTANT)
    Q_PROPERTY(int Gap21 MEMBER Gap21 CONSTANT)
    Q_PROPERTY(int Gap23 MEMBER Gap23 CONSTANT)
    Q_PROPERTY(int Gap24 MEMBER Gap24 CONSTANT)
    Q_PROPERTY(int Gap25 MEMBER Gap25 CONSTANT)
    Q_PROPERTY(int Gap26 MEMBER Gap26 CONSTANT)
    Q_PROPERTY(int Gap28 MEMBER Gap28 CONSTANT)
    Q_PROPERTY(int Gap30 MEMBER Gap30 CONSTANT)
    Q_PROPERTY(int Gap31 MEMBER Gap31 CONSTANT)
    Q_PROPERTY(int Gap32 MEMBER Gap32 CONSTANT)
    Q_PROPERTY(int Gap35 MEMBER Gap35 CONSTANT)
    Q_PROPERTY(int Gap38 MEMBER Gap38 CONSTANT)
    Q_PROPERTY(int Gap40 MEMBER Gap40 CONSTANT)
    Q_PROPERTY(int Gap48 MEMBER Gap48 CONSTANT)
    Q_PROPERTY(int Gap50 MEMBER Gap50 CONSTANT)
    Q_PROPERTY(int Gap60 MEMBER Gap60 CONSTANT)
    Q_PROPERTY(int Gap68 MEMBER Gap68 CONSTANT)
    Q_PROPERTY(int Gap73 MEMBER Gap73 CONSTANT)

public:
    // A property line whose constant is absent fails to compile, but a constant without its
    // property line compiles and stays invisible to views, so add the two together. C++ code can
    // use the constants without an object.
    static constexpr int Gap2 = 2;
    static constexpr int Gap3 = 3;
    static constexpr int Gap4 = 4;
    static constexpr int Gap5 = 5;
    static constexpr int Gap6 = 6;
    static constexpr int Gap7 = 7;
    static constexpr int Gap8 = 8;
    static constexpr int Gap9 = 9;
    static constexpr int Gap10 = 10;
    static constexpr int Gap11 = 11;
    static constexpr int Gap12 = 12;
    static constexpr int Gap13 = 13;
    static constexpr int Gap14 = 14;
    static constexpr int Gap15 = 15;
    static constexpr int Gap16 = 16;
    static constexpr int Gap17 = 17;
    static constexpr int Gap18 = 18;
    static constexpr int Gap19 = 19;
    static constexpr int Gap20 = 20;
    static constexpr int Gap21 = 21;
    // The scale has gaps: after 21 comes 23. In QML a name that is not declared, such as
    // `Spacing.Gap22`, reads as undefined and is not taken to the nearest step.
    static constexpr int Gap23 = 23;
    static constexpr int Gap24 = 24;
    static constexpr int Gap25 = 25;
    static constexpr int Gap26 = 26;
    static constexpr int Gap28 = 28;
    static constexpr int Gap30 = 30;
    static constexpr int Gap31 = 31;
    static constexpr int Gap32 = 32;
    static constexpr int Gap35 = 35;
    static constexpr int Gap38 = 38;
    static constexpr int Gap40 = 40;
    static constexpr int Gap48 = 48;
    static constexpr int Gap50 = 50;
    static constexpr int Gap60 = 60;
    static constexpr int Gap68 = 68;
    // The number in a name is its value, here and in the lines above. To move a view to another
    // distance, choose another token there; changing a value here would shift every view that uses
    // it while its text still showed the old number.
    static constexpr int Gap73 = 73;
};

} // namespace Korvid
