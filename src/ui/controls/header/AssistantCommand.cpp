#include "ui/controls/header/AssistantCommand.h"

#include "foundation/services/Service.h"
#include "ui/controls/header/IAssistantProvider.h"

namespace Korvid {

// A header can be shown without an assistant; only a tap needs one.
void AssistantCommand::AnnounceImpl(QQuickItem* button) const {
    thread_.Check();
    if (button && Service::Assistant.IsSet())
        RunForView("announce", [&] { Service::Assistant->NotifyButtonAdded(*button); });
}

Task<> AssistantCommand::RunAsync(QQuickItem&) {
    Service::Assistant->ShowAssistant();
    co_return;
}

} // namespace Korvid
