#pragma once

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/texts/Texts.h"
#include "framework/components/ResolveComponentException.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/input/InputEditModel.h"
#include "ui/edits/input/KeyboardType.h"
#include "ui/elements/scanner/BarcodeScannerConfigurationUtility.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace Korvid {

/// The model of an edit whose input is a free text: each typed text becomes the value through GetValueFromText. It
/// adds a character limit, the keyboard that the script asks for and a button that scans a code into the edit.
/// Belongs to the UI thread.
template <class T>
class TextualInputEditModel : public InputEditModel<T> {
    /// The limit that the counter shows; it makes a longer text invalid only when "maximumNumberOfChars" set it.
    STORED_VALUE(std::optional<double>, MaximumNumberOfChars)
    STORED_VALUE(bool, UseBarcodeScanner)
    /// What the script's "barcodeScanner" asks of a scan. A later definition without one keeps it.
    STORED_VALUE(std::shared_ptr<const BarcodeScannerConfigurationUtility>, BarcodeConfig)
    STORED_VALUE(Qt::InputMethodHints, KeyboardType, KeyboardTypes::DefaultKeyboard())
    DERIVED_VALUE(bool, CanExecuteBarcodeScanner, UseBarcodeScanner() && !this->ReadOnly() && IsReadyToScan())

public:
    /// The definition's keys of every textual edit. A "maximumNumberOfChars" below 1 throws JsApiInvalidUsageException
    /// once the shared keys are applied; the scanner and the keyboard then keep their state.
    void SetValues(bool readOnly, const QString& caption, const QString& assistiveText,
                   std::optional<double> charMaxLength, std::optional<double> maximumNumberOfChars,
                   const QString& keyboardType, JsObjectPtr barcodeScanner, std::optional<bool> isNullAllowed) {
        EditModel<T>::SetValues(readOnly, caption, assistiveText, isNullAllowed);
        HandleMaxNumberOfChars(charMaxLength, maximumNumberOfChars);
        HandleBarcodeScanner(std::move(barcodeScanner));
        InitKeyboardType(keyboardType);
    }

    /// Typing: validated at once, committed when the user leaves the edit. Nobody waits for it.
    void SetText(QString text) override { Detach(AssignNewTextAsync(std::move(text))); }

    /// Shows the text and takes its value, with validation but no commit. A text that is shown already does nothing.
    virtual Task<> AssignNewTextAsync(QString text) {
        const auto self = Shared(this);
        if (text == this->Text())
            co_return;
        this->AssignTextDirectly(text);
        co_await this->AssignNewValueAsync(GetValueFromText(text), true, true, false, true);
    }

    /// Invalid while a limit from "maximumNumberOfChars" is exceeded by a writable edit.
    ValidationResult PreValidationForCharCount() {
        const std::optional<double> maximum = MaximumNumberOfChars();
        if (!maximum || !validateCharMaxLength_ || this->ReadOnly() || this->Text().size() <= *maximum)
            return {};
        return {.Status = ValidationResultOption::Invalid,
                .AssistiveText = Texts::General(u"CharMaxCountExceeded"_s, int(*maximum))};
    }

    /// The text of a definition's `value`. Another type, such as a number, fails the edit as any prop of the wrong
    /// type does, rather than leaving the field empty without a word to the author.
    static QString TextOfDefinition(const Korvid::Value& value) {
        if (!value.IsString() && !value.IsNullOrUndefined())
            throw EditUtils::RefusingValue(u"value"_s, u"a text"_s, value);
        return value.IsString() ? value.AsString() : QString();
    }

    /// What the script gets for a text: an empty one is null where null is allowed.
    QString GetValueInternalForStringValue(const QString& value) const {
        if (!value.isEmpty())
            return value;
        return this->IsNullAllowed() ? QString() : QString(u""_s);
    }

    /// Scans one code into the edit. A focused edit gets the focus back, keeping what Cancel returns to; any other
    /// commits the scanned text. Nothing happens for a read-only edit, one without scanner, or without a scanner.
    Task<> BarcodeScannerFunctionAsync() {
        const auto self = Shared(this);
        if (!CanExecuteBarcodeScanner())
            co_return;
        if (!scannerProvider_ && !(scannerProvider_ = ResolveScannerProvider()))
            co_return;
        const bool wasFocused = this->IsFocused();
        this->OnUnfocused(false, true);
        const std::shared_ptr<const BarcodeScannerConfigurationUtility> config = BarcodeConfig();
        const std::optional<Barcode> barcode =
            config ? co_await scannerProvider_->ScanSingleBarcodeAsync(config->BarcodeFormats(),
                                                                       config->BarcodeProcessing(), {})
                   : co_await scannerProvider_->ScanSingleBarcodeAsync(std::nullopt, {}, {});
        // The scanned text is judged before the focus comes back or the commit runs, so that neither works on the
        // verdict on the text from before the scan.
        if (barcode)
            co_await AssignScannedTextAsync(barcode->Data);
        if (wasFocused)
            this->SetFocus();
        else if (barcode)
            this->TriggerEventsOnUnfocused();
    }

    bool GetIsClearButtonVisible() const override { return true; }
    void ClearButtonClicked() override { SetText(u""_s); }

protected:
    /// The value that a typed text stands for.
    virtual T GetValueFromText(const QString& text) = 0;
    /// A scanned code goes in as typed text.
    virtual Task<> AssignScannedTextAsync(QString text) { return AssignNewTextAsync(std::move(text)); }
    /// Whether a scanned code could be taken now, where the edit is configured to scan and may be changed. Read inside
    /// CanExecuteBarcodeScanner, so what an override reads must notify its changes.
    virtual bool IsReadyToScan() const { return true; }

    void AssignNewTextWithoutValidation(const QString& text) override {
        if (text == this->Text())
            return;
        this->AssignTextDirectly(text);
        this->AssignNewValueWithoutValidation(GetValueFromText(text), true, false);
    }

    void SavePreviousValueOrText(bool useInitialValue) override {
        if (!useInitialValue)
            previousTextBeforeChange_ = this->Text();
        else if (const Korvid::Value initial = EditValue<T>::Box(this->InitialValue()); initial.IsString())
            previousTextBeforeChange_ = initial.AsString();
    }

    Task<> RestorePreviousValueOrTextAsync() override {
        return AssignNewTextAsync(previousTextBeforeChange_.value_or(u""_s));
    }

private:
    void HandleMaxNumberOfChars(std::optional<double> charMaxLength, std::optional<double> maximumNumberOfChars) {
        if (maximumNumberOfChars) {
            validateCharMaxLength_ = true;
            SetMaximumNumberOfChars(WholeNumber(*maximumNumberOfChars, u"maximumNumberOfChars"_s));
            if (*MaximumNumberOfChars() < 1)
                throw JsApiInvalidUsageException(u"maximumNumberOfChars can not be less than 1"_s);
        } else if (charMaxLength) {
            validateCharMaxLength_ = false;
            SetMaximumNumberOfChars(WholeNumber(*charMaxLength, u"charMaxLength"_s));
        } else {
            SetMaximumNumberOfChars(std::nullopt);
        }
    }

    /// The nearest whole number, a half going to the even one. Beyond 32 bits the option is refused by its name.
    static double WholeNumber(double number, const QString& option) {
        const double whole = std::nearbyint(number);
        if (!(whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max()))
            throw ScriptOptionException(option, u"a number of characters, at most 2147483647"_s,
                                        QString::number(number, 'g', 17));
        return whole;
    }

    /// A later definition without a scanner hides the button and keeps the configuration.
    void HandleBarcodeScanner(JsObjectPtr scanner) {
        SetUseBarcodeScanner(scanner != nullptr);
        if (!scanner)
            return;
        SetBarcodeConfig(std::make_shared<const BarcodeScannerConfigurationUtility>(*scanner));
    }

    /// Nothing while no scanner is registered.
    static std::shared_ptr<IBarcodeScannerProvider> ResolveScannerProvider() {
        try {
            return Service::ComponentProvider->template ResolveInstance<IBarcodeScannerProvider>();
        } catch (const Quillmark::ResolveComponentException&) {
            return nullptr;
        }
    }

    void InitKeyboardType(const QString& keyword) {
        const std::optional<Korvid::KeyboardType> type = KeyboardTypes::FromName(keyword);
        SetKeyboardType(type ? KeyboardTypes::ConvertToKeyboard(*type) : KeyboardTypes::DefaultKeyboard());
    }

    /// What Cancel returns to.
    std::optional<QString> previousTextBeforeChange_;
    bool validateCharMaxLength_ = false;
    std::shared_ptr<IBarcodeScannerProvider> scannerProvider_;
};

} // namespace Korvid
