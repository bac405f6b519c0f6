#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"
#include "ui/dialogs/signature/ISignaturePadView.h"
#include "ui/dialogs/signature/SignaturePadViewModel.h"
#include "ui/dialogs/signature/SignatureStrokes.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

namespace Korvid {

/// How a signature pad draws, and how tight its PNG is cut around the strokes.
struct SignatureInk {
    double StrokeWidth = 3;
    int Margin = 5;
};

/// The modal page of a signature dialog: a surface that covers the page, over a prompt, a signature line and the
/// signer's name. The back button closes it without taking the drawing. Belongs to the UI thread.
class SignaturePadPage : public ObservableObject, public ISignaturePadView, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(Korvid::SignatureStrokes*, Strokes, ShownStrokes, CONSTANT)
    VIEW_PROPERTY(double, StrokeWidth, StrokeWidth, CONSTANT)
    STORED_OBJECT(SignaturePadViewModel, Model)
    STORED_PROPERTY(QString, Name)
    STORED_PROPERTY(QString, LegalNotice)
    /// The prompt shows until the first stroke, and again after clearing.
    STORED_PROPERTY(bool, SignHereVisible, true)

public:
    explicit SignaturePadPage(SignatureInk ink);

    double StrokeWidth() const { return ink_.StrokeWidth; }
    SignatureStrokes& Strokes() { return strokes_; }

    Task<> ShowDialogAsync(Orientation orientation) override;
    Task<> CloseDialogAsync() override;
    void Clear() override;
    Task<QString> GetDataAsync() override;
    void SetLabels(QString caption, QString name, QString legalNotice) override;

    bool HandleBackButton() override;
    bool HandleMenuButton() override { return false; }

private:
    SignatureStrokes* ShownStrokes() { return &strokes_; }
    void OnStrokeStarted();

    const SignatureInk ink_;
    SignatureStrokes strokes_;
};

} // namespace Korvid
