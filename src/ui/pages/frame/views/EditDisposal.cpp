/*
 * Walks the item tree below a root, gathers the distinct edit view-models found in the items'
 * `viewModel` properties, and then disposes them in the order found. The collector holds shared
 * pointers, so an edit stays alive until its turn even if disposing an earlier one removes its
 * view.
 */
#include "ui/pages/frame/views/EditDisposal.h"

#include "foundation/logging/Log.h"
#include "framework/observables/ObservableObject.h"
#include "ui/edits/base/IEditViewModelBase.h"

#include <QQuickItem>

#include <unordered_set>
#include <vector>

namespace Korvid {
namespace {

class EditCollector {
public:
    void Visit(QQuickItem& item) {
        // An item is often both a visual child and an owned object of the same parent, so the walk
        // meets it twice; the second visit ends here.
        if (!visited_.insert(&item).second)
            return;
        Take(item.property("viewModel").value<QObject*>());
        for (QQuickItem* child : item.childItems())
            Visit(*child);
        // An entry far from the screen keeps its content out of the scene, still its own object.
        for (QObject* child : item.children()) {
            if (auto* childItem = qobject_cast<QQuickItem*>(child))
                Visit(*childItem);
        }
    }

    std::vector<std::shared_ptr<ObservableObject>> Take() { return std::move(edits_); }

private:
    void Take(QObject* viewModel) {
        auto* observable = qobject_cast<ObservableObject*>(viewModel);
        // An item without a view-model yields null and is passed over, as are view-models that are
        // no edits.
        if (observable && dynamic_cast<IEditViewModelBase*>(observable) && found_.insert(observable).second)
            edits_.push_back(Shared(observable));
    }

    std::unordered_set<const QQuickItem*> visited_;
    std::unordered_set<const ObservableObject*> found_;
    std::vector<std::shared_ptr<ObservableObject>> edits_;
};

} // namespace

void EditDisposal::DisposeEditsBelow(QQuickItem& root) {
    EditCollector collector;
    collector.Visit(root);
    // Collected first: a commit may change the views while the edits are disposed.
    for (const std::shared_ptr<ObservableObject>& edit : collector.Take()) {
        // The handler sits inside the loop so that one failing edit does not keep the later ones
        // from being disposed.
        try {
            // The reference cast cannot fail, because the collector admitted only objects that
            // passed the same cast.
            dynamic_cast<IEditViewModelBase&>(*edit).Dispose();
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"An edit failed to be disposed."_s);
        }
    }
}

} // namespace Korvid
