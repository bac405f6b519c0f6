#pragma once

class QQuickItem;

namespace Korvid {

/// Disposes the edit view-models that the views below an item show, when the page of those views is closed for good.
/// The walk goes depth first in child order, and also reaches the content that a list took out of the scene, whose
/// item still belongs to its entry; a view-model that several views show is disposed once. Belongs to the UI thread.
class EditDisposal {
public:
    static void DisposeEditsBelow(QQuickItem& root);
};

} // namespace Korvid
