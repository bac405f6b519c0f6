/*
 * Builds the rows of the two sample grids and turns them into texts. People and Shipments repeat a
 * short fixed list; the two Cells overloads then make one list of strings for each row, in the
 * order of the row's columns. Names, ages and places are the same on each call, while order
 * numbers are drawn anew.
 */
#include "screens/showcase/DemoGridRows.h"

#include <QRandomGenerator>

#include <limits>

namespace Korvid::DemoGridRows {

using namespace Qt::StringLiterals;

QList<Person> People() {
    const QList<Person> seven{{u"Anna"_s, 23}, {u"Jonas"_s, 23}, {u"Marta"_s, 51}, {u"Paul"_s, 23},
                              {u"Lena"_s, 51}, {u"Erik"_s, 51},  {u"Sofia"_s, 23}};
    QList<Person> people;
    for (int round = 0; round < Repetitions; ++round)
        people << seven << seven;
    return people;
}

QList<ShippingInfo> Shipments() {
    const QList<std::pair<QString, QString>> places{
        {u"Leipzig"_s, u"Germany"_s}, {u"Dresden"_s, u"Germany"_s}, {u"Berlin"_s, u"Germany"_s},
        {u"Leipzig"_s, u"Germany"_s}, {u"Hamburg"_s, u"Germany"_s}, {u"Vienna"_s, u"Italy"_s},
        {u"Leipzig"_s, u"Germany"_s}, {u"Leipzig"_s, u"Germany"_s}, {u"Leipzig"_s, u"Germany"_s},
        {u"Dresden"_s, u"Germany"_s}, {u"Berlin"_s, u"Germany"_s},  {u"Leipzig"_s, u"Germany"_s},
        {u"Dresden"_s, u"Germany"_s}, {u"Vienna"_s, u"Italy"_s},    {u"Dresden"_s, u"Germany"_s},
        {u"Leipzig"_s, u"Germany"_s}, {u"Hamburg"_s, u"Germany"_s},
    };
    QList<ShippingInfo> shipments;
    for (int round = 0; round < Repetitions; ++round) {
        for (const auto& [city, country] : places) {
            // The upper bound is excluded, so a number lies between 0 and 2147483646 and the cast
            // to int cannot overflow.
            shipments.append({.OrderID = int(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max())),
                              .ShipCity = city,
                              .ShipName = u"Titanic"_s,
                              .ShipCountry = country});
        }
    }
    return shipments;
}

// A person has two values but gets three cells, the last one empty: Anna, 23 becomes "Anna", "23"
// and an empty text.
QList<QStringList> Cells(const QList<Person>& people) {
    QList<QStringList> cells;
    for (const Person& person : people)
        cells.append({person.Name, QString::number(person.Age), QString()});
    return cells;
}

QList<QStringList> Cells(const QList<ShippingInfo>& shipments) {
    QList<QStringList> cells;
    // The number is written as plain digits without grouping: 1234567 gives "1234567".
    for (const ShippingInfo& shipment : shipments)
        cells.append({QString::number(shipment.OrderID), shipment.ShipCity, shipment.ShipName, shipment.ShipCountry});
    return cells;
}

} // namespace Korvid::DemoGridRows
