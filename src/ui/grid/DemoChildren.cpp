/*
 * Builds each sample on the first call and then returns the same list by reference for the rest of
 * the program. Label derives a header's alignment and inset from its text, so the table holds only
 * what differs.
 */
#include "ui/grid/DemoChildren.h"

namespace Korvid {
namespace {

using P = ElementPositioning;

DemoChildren::Child Label(QString text, qreal height, P s, P m, P l, QColor background) {
    // Must be read before `text` is moved from below. Only the start counts: "Card 1 Section 1" is
    // a card.
    const bool isSection = text.startsWith(u"Section");
    return {std::move(text),
            height,
            isSection,
            ResponsiveGridLayoutData::Get(s, m, l),
            background,
            isSection ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter,
            isSection ? 3.0 : 0.0};
}

CustomElement Card(QString text, LayoutPosition s, LayoutPosition m, LayoutPosition l) {
    return {std::move(text), {s, m, l}};
}

} // namespace

const QList<DemoChildren::Child>& DemoChildren::ChildrenDescription() {
    // Ranks follow the list except in M, where card 3 of the last section has rank 8 and card 2
    // has rank 9, so card 3 is placed above it.
    static const QList<Child> children{
        Label(u"Section 1"_s, 20, P{0, 4, 1}, P{0, 8, 1}, P{2, 8, 1}, QColor(u"#d32f2f"_s)),
        Label(u"Card 1 Section 1"_s, 50, P{0, 4, 2}, P{0, 8, 2}, P{2, 8, 2}, QColor(u"#f57c00"_s)),
        Label(u"Section 2"_s, 20, P{0, 4, 3}, P{0, 8, 3}, P{2, 8, 3}, QColor(u"#fbc02d"_s)),
        Label(u"Card 1 Section 2"_s, 70, P{0, 4, 4}, P{0, 4, 4}, P{2, 4, 4}, QColor(u"#388e3c"_s)),
        Label(u"Card 2 Section 2"_s, 100, P{0, 4, 5}, P{4, 4, 5}, P{6, 4, 5}, QColor(u"#0097a7"_s)),
        Label(u"Section 3"_s, 20, P{0, 4, 6}, P{0, 8, 6}, P{0, 12, 6}, QColor(u"#1976d2"_s)),
        Label(u"Card 1 Section 3"_s, 200, P{0, 4, 7}, P{0, 4, 7}, P{0, 4, 7}, QColor(u"#7b1fa2"_s)),
        Label(u"Card 2 Section 3"_s, 90, P{0, 4, 8}, P{4, 4, 9}, P{4, 4, 8}, QColor(u"#c2185b"_s)),
        Label(u"Card 3 Section 3"_s, 90, P{0, 4, 9}, P{4, 4, 8}, P{8, 4, 9}, QColor(u"#5d4037"_s)),
    };
    return children;
}

// Columns count from 0 here. Cards 3 and 4 of the last section have equal positions in each class,
// so their order in the list decides which ranks first.
const InputData& DemoChildren::InputData() {
    // The type needs its namespace, since inside this function the plain name means the function
    // itself.
    static const Korvid::InputData input{{
        {u"Section 1"_s, {Card(u"Card 1 Section 1"_s, {0, 0}, {0, 0}, {0, 0})}},
        {u"Section 2"_s,
         {Card(u"Card 1 Section 2"_s, {0, 0}, {0, 0}, {0, 0}), Card(u"Card 2 Section 2"_s, {0, 1}, {1, 0}, {1, 0})}},
        {u"Section 3"_s,
         {Card(u"Card 1 Section 3"_s, {0, 0}, {0, 0}, {0, 0}), Card(u"Card 2 Section 3"_s, {0, 1}, {1, 0}, {1, 0}),
          Card(u"Card 3 Section 3"_s, {0, 2}, {0, 1}, {2, 0}), Card(u"Card 4 Section 3"_s, {0, 2}, {0, 1}, {2, 0})}},
    }};
    return input;
}

} // namespace Korvid
