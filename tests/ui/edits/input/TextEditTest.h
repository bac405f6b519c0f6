#pragma once

#include "support/services/ScopedService.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/text/AbstractTextEditModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {

/// Text edits over a real engine and the real edit service.
class TextEditTest : public EditsTest {
protected:
    std::shared_ptr<TextEditModel> TextEditOf(const QString& props) {
        auto edit = Make<TextEditModel>();
        Update(*edit, props);
        return edit;
    }

    /// Focuses the edit as its view does, and waits for the validation of the focus.
    void Focus(const std::shared_ptr<TextEditModel>& edit) { Await(edit->OnFocusedAsync()); }

    /// Types as the text box does, each text replacing the last, and waits for a validator that answers at once.
    void Type(const std::shared_ptr<TextEditModel>& edit, const QString& text, bool waitForVerdict = true) {
        edit->SetText(text);
        if (waitForVerdict)
            WaitUntil([&] { return !edit->IsValidating(); });
        RunQueuedWork();
    }

    std::shared_ptr<EditService> editService = std::make_shared<EditService>();
    ScopedService editServiceSlot{Service::EditService, editService};
};

} // namespace Korvid
