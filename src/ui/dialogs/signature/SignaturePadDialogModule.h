#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"
#include "ui/dialogs/signature/SignaturePadPage.h"

namespace Korvid {

/// The signature dialog: its provider, and a page and view-model for each dialog.
class SignaturePadDialogModule : public IModule {
public:
    explicit SignaturePadDialogModule(SignatureInk ink) : ink_(ink) {}

    void AddSubcomponents(ComponentRepository& repository) override;

private:
    const SignatureInk ink_;
};

/// The same dialog with a broader pen, whose PNG is cut tight to the strokes. Start-up does not register it.
class TightSignaturePadDialogModule final : public SignaturePadDialogModule {
public:
    TightSignaturePadDialogModule() : SignaturePadDialogModule({.StrokeWidth = 5, .Margin = 0}) {}
};

} // namespace Korvid
