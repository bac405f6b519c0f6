#pragma once

#include <QList>
#include <QStringList>

namespace Korvid {

/// A row of the showcase's first grid.
struct Person {
    QString Name;
    int Age = 0;
};

/// A row of the second grid. Order numbers are drawn at random and may repeat.
struct ShippingInfo {
    int OrderID = 0;
    QString ShipCity;
    QString ShipName;
    QString ShipCountry;
};

/// The sample rows of the two grids, each set ten times over.
namespace DemoGridRows {

inline constexpr int Repetitions = 10;

/// Seven people twice, ten times over: 140 rows.
QList<Person> People();
/// Seventeen shipments on the "Titanic", ten times over: 170 rows.
QList<ShippingInfo> Shipments();

/// The texts of the grids' columns: name and age; order, city, ship and country.
QList<QStringList> Cells(const QList<Person>& people);
QList<QStringList> Cells(const QList<ShippingInfo>& shipments);

} // namespace DemoGridRows

} // namespace Korvid
