#pragma once

#include "scripting/objects/IJsObject.h"

namespace Korvid::ShownValueLimits {

/// Entries of one list that a page shows: tags, rows, remarks, contacts, options, tabs, menu entries. Each becomes a
/// model and views on the UI thread, so a script's runaway list would freeze it; no real card comes near this.
constexpr qsizetype MaxEntries = 2'000;
/// Characters of one text that a page shows, some forty printed pages: laying out more holds up the UI thread.
constexpr qsizetype MaxTextLength = 100'000;
/// Characters of a description element's text, some four hundred printed pages: its label lays out only the part in
/// sight, but a runaway script's text would still take its memory and the time to cut it into portions.
constexpr qsizetype MaxLongTextLength = 1'000'000;

/// A page's or a wizard step's structure, as its snapshot, with each longer list cut to its first MaxEntries entries
/// and each longer text to its first MaxTextLength characters. Each cut is logged once at Warn, with `page` and the
/// keyword and member that held it. The snapshot itself comes back when nothing is cut, and what is not a snapshot as
/// it is.
///
/// Kept whole: the elements of a tab or a section (`children`), which the page's lists load as they scroll, and what
/// an edit or an entry hands back (`value`, `values`, `id`, `binaryData`), where a cut would change the user's data.
/// The text of a description element is cut at MaxLongTextLength instead.
JsObjectPtr Apply(const JsObjectPtr& structure, const QString& page);

/// The same for a text that a module's function shows, such as a snackbar's message; `what` names it in the log, as
/// "'message' of showSnackbar".
QString CutText(QString text, const QString& what);

void TellCutList(qsizetype count, const QString& what);

/// The same for the entries that a module's function shows, such as a dialog's buttons.
template <class List>
List CutList(List entries, const QString& what) {
    if (entries.size() > MaxEntries) {
        TellCutList(entries.size(), what);
        entries.resize(MaxEntries);
    }
    return entries;
}

} // namespace Korvid::ShownValueLimits
