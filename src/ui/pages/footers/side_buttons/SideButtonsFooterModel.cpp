/*
 * Joins the primary action and the two side buttons into one update. ReadParts reads both halves
 * first, so an error in either one leaves the footer unchanged.
 */
#include "ui/pages/footers/side_buttons/SideButtonsFooterModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

SideButtonsFooterModel::SideButtonsFooterModel(const FooterSideButtons::Keys& keys) : sideButtons_(keys) {}

SideButtonsFooterModel::Parts SideButtonsFooterModel::ReadParts(const FooterSideButtons::Keys& keys,
                                                                const IJsObject& footer) {
    // Braced members are evaluated in order: a missing "primaryAction" is reported before a
    // missing side key.
    return {.Primary = ReadPrimaryAction(footer), .Side = FooterSideButtons::Read(keys, footer)};
}

void SideButtonsFooterModel::Apply(const Parts& parts) {
    const ChangeBatch batch;
    ApplyPrimaryAction(parts.Primary);
    sideButtons_.Apply(parts.Side);
    // Comes after the side buttons' Apply, because before the first one both pointers are null.
    SetSideButtons(sideButtons_.MenuButton(), sideButtons_.ActionButton());
}

void SideButtonsFooterModel::Update(const IJsObject& footer) {
    Apply(ReadParts(sideButtons_.ScriptKeys(), footer));
}

} // namespace Korvid
