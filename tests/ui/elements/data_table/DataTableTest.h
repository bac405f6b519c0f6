/*
 * Builds a data table from script for the tests of this element and gives access to its slot,
 * model and view-model. The constructor loads the script helpers, TableSlot evaluates them and
 * remembers the slot, and the other methods work on that slot, so TableSlot has to come first.
 */
#pragma once

#include "support/ui/WindowForm.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/data_table/DataTableElementViewModel.h"

namespace Korvid {

/// A table of parts as a package would declare it, through the script runtime that applies each column's `format`:
/// `table({ rowsPerPage: 10, rows: parts(20) })` overrides the props of twelve parts at five a page.
class DataTableTest : public ElementsTest {
protected:
    explicit DataTableTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        // The overrides are spread last and therefore win over the defaults. Kinds alternate from
        // "Filter" at p1 to "Seal" at p2, and the quantity equals the row's number.
        js.Load(R"(
            var parts = count => Array.from({ length: count }, (_, index) => ({
                id: "p" + (index + 1),
                data: { name: "Part " + (index + 1), kind: index % 2 ? "Seal" : "Filter", qty: index + 1 },
            }));
            var columns = [
                { id: "name", title: "Part", size: { mode: "stretch" }, format: part => part.name },
                { id: "kind", title: "Kind", format: part => ({ type: "formattedTextCell",
                    props: { text: part.kind, formatting: "bold", colorStyle: "positive" } }) },
                { id: "qty", title: "Quantity", alignment: "right", size: { mode: "fixed", chars: 6 },
                  format: part => String(part.qty) },
                { id: "serial", title: "Serial number", size: { mode: "fixed", chars: 14 },
                  format: part => "SN-" + String(part.qty).padStart(6, "0") },
            ];
            var table = props => Uiv1.create("dataTableElement",
                { id: "parts", title: "Parts", icon: "stock-Tool", rowsPerPage: 5, columns, rows: parts(12),
                  ...props });
        )");
    }

    /// The slot of `table(props)`.
    std::shared_ptr<CustomElementModel> TableSlot(const QString& props = u"{}"_s) {
        slot_ = SlotOf(u"table("_s + props + u")"_s, u"parts"_s);
        return slot_;
    }
    // Updates the slot in place and waits until that is done. Props left out return to the
    // defaults of `table`, not to what an earlier call gave.
    void Redefine(const QString& props) {
        Await(slot_->UpdateAsync(js.Snapshot(u"table("_s + props + u")"_s), 0, nullptr));
    }

    std::shared_ptr<DataTableElementModel> Model() const {
        return std::dynamic_pointer_cast<DataTableElementModel>(slot_->Model());
    }
    // Tests call this again to reach the view-model that the window already shows, so they depend
    // on the factory giving the same one for the same slot.
    std::shared_ptr<DataTableElementViewModel> ViewModel() {
        return std::dynamic_pointer_cast<DataTableElementViewModel>(factory->GetViewModel(slot_));
    }

    // Null until TableSlot runs; Redefine and Model dereference it without a check.
    std::shared_ptr<CustomElementModel> slot_;
};

} // namespace Korvid
