/*
 * Holds four edge widths that C++ builds and adds and QML reads by lower-case names, with the
 * shorter constructors all ending in the one that takes four edges.
 */
#pragma once

#include <QMarginsF>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The widths of four edges, as a value that views can read: `leftPadding: viewModel.Padding.left`.
struct Thickness {
    Q_GADGET
    QML_VALUE_TYPE(thickness)
    Q_PROPERTY(qreal left MEMBER Left)
    Q_PROPERTY(qreal top MEMBER Top)
    Q_PROPERTY(qreal right MEMBER Right)
    Q_PROPERTY(qreal bottom MEMBER Bottom)

public:
    Thickness() = default;
    // Explicit, so that a bare number does not silently become a thickness.
    explicit Thickness(qreal all) : Thickness(all, all) {}
    // Horizontal goes to left and right, vertical to top and bottom: (16, 8) gives 16, 8, 16, 8.
    Thickness(qreal horizontal, qreal vertical) : Thickness(horizontal, vertical, horizontal, vertical) {}
    Thickness(qreal left, qreal top, qreal right, qreal bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
    explicit Thickness(const QMarginsF& edges) : Thickness(edges.left(), edges.top(), edges.right(), edges.bottom()) {}

    Thickness operator+(const Thickness& other) const {
        return {Left + other.Left, Top + other.Top, Right + other.Right, Bottom + other.Bottom};
    }
    // Compares the edges exactly, without a tolerance for rounding.
    bool operator==(const Thickness&) const = default;

    qreal Left = 0;
    qreal Top = 0;
    qreal Right = 0;
    qreal Bottom = 0;
};

} // namespace Korvid
