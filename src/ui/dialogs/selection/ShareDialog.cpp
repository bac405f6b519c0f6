/*
 * Builds the share dialog's options and maps the chosen one back to a target, both from the one
 * table in Targets. The table's order is the order of the options, and a row added there reaches
 * both directions.
 */
#include "ui/dialogs/selection/ShareDialog.h"

#include "foundation/texts/Texts.h"

namespace Korvid {
namespace {

/// Each option's id is the key of its caption.
const QList<std::pair<QString, ShareTarget>>& Targets() {
    static const QList<std::pair<QString, ShareTarget>> targets{
        {u"Share_Mail"_s, ShareTarget::Mail},
        {u"Share_OpenWith"_s, ShareTarget::OpenWith},
        {u"Share_SaveCopy"_s, ShareTarget::SaveCopy},
    };
    return targets;
}

} // namespace

QString ShareDialog::Message() {
    return Texts::General(u"Share_Message"_s);
}

QList<DialogOption> ShareDialog::Options() {
    QList<DialogOption> options;
    for (const auto& [id, target] : Targets())
        options.append({.Caption = Texts::General(id), .Id = id});
    options.append({.Caption = Texts::General(u"Cancel"_s), .Id = u"cancel"_s, .IsCancel = true});
    return options;
}

// Matches by id, not by caption, so the language of the texts does not matter: "Share_OpenWith"
// gives OpenWith, while "cancel" is in no row and gives nothing.
std::optional<ShareTarget> ShareDialog::TargetOf(const std::optional<DialogOption>& choice) {
    for (const auto& [id, target] : Targets()) {
        if (choice && choice->Id == id)
            return target;
    }
    return std::nullopt;
}

} // namespace Korvid
