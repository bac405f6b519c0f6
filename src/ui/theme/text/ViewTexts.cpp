/*
 * Looks up a general text for a view, passing on the arguments that the view gave.
 */
#include "ui/theme/text/ViewTexts.h"

#include "foundation/texts/Texts.h"
#include "foundation/values/ValueVariant.h"
#include "framework/observables/ViewAccess.h"

namespace Korvid {

QString ViewTexts::GeneralImpl(const QString& key, const QVariant& first, const QVariant& second,
                               const QVariant& third) const {
    QString text;
    RunForView("Texts.general", [&] {
        ValueList arguments{FromVariant(first), FromVariant(second), FromVariant(third)};
        // Only undefined arguments at the end are dropped: (5, undefined, undefined) becomes (5),
        // while (5, undefined, 7) keeps all three positions.
        while (!arguments.isEmpty() && arguments.last().IsUndefined())
            arguments.removeLast();
        text = Texts::Get(TextTable::General, key, arguments);
    });
    return text;
}

} // namespace Korvid
