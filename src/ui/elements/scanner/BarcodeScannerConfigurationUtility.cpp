/*
 * Reads a script's scanner options into a format list and up to two native functions, then runs
 * those functions for scanned texts. Both send the text to the script, take a snapshot of the
 * answer and read an option, a message and data from it. They differ on failure: ProcessAsync logs
 * it, tells the user and answers nothing, while LookUpAsync lets it reach its caller. Lookup data
 * is turned into element view-models before it is returned.
 */
#include "ui/elements/scanner/BarcodeScannerConfigurationUtility.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

namespace Korvid {
namespace {

/// The answer of a script function as a snapshot object; nothing for anything else, such as a text or undefined.
Task<JsObjectPtr> AnswerObjectAsync(Value answer) {
    // The snapshot is taken before any property is read, so the callers can read the answer away
    // from the script. A function is an object too, hence the separate test for it.
    const JsObjectPtr object = AsJsObject(co_await SnapshotAsync(std::move(answer)));
    co_return object && !object->IsFunction() ? object : nullptr;
}

// Throws for any other name instead of choosing a default, so a misspelt result cannot pass as a
// verdict. In ProcessAsync the throw ends in the snackbar, in LookUpAsync it goes to the caller.
BarcodeProcessingResultOption OptionFrom(const QString& result) {
    const std::optional<BarcodeProcessingResultOption> option = ProcessingResultOptionFromName(result);
    if (!option)
        throw JsApiInvalidUsageException(u"The barcode result '"_s + Excerpt(result) +
                                         u"' is neither \"valid\" nor \"invalid\"."_s);
    return *option;
}

} // namespace

BarcodeScannerConfigurationUtility::BarcodeScannerConfigurationUtility(const IJsObject& options) {
    JsObjectPtr formats;
    JsFunctionPtr processing;
    JsFunctionPtr getResults;
    options.GetProperties("barcodeFormats", formats, "barcodeProcessing", processing, "getResults", getResults);
    // Without the key the member stays null, which is different from a list whose names were all
    // dropped.
    if (formats) {
        QList<CodeFormat> allowed;
        const ScriptLists::ReadPlace place({}, u"the barcode scanner"_s);
        const ValueList names = formats->ToArray();
        // A bad entry is reported and skipped, and the rest still count. With a known name, the
        // number 7 and another known name, two formats remain and "barcodeFormats[1]" is reported.
        for (qsizetype index = 0; index < names.size(); ++index) {
            const Value& name = names[index];
            if (const std::optional<CodeFormat> format =
                    name.IsString() ? CodeFormatByName(name.AsString()) : std::nullopt)
                allowed.append(*format);
            else
                ScriptLists::TellSkipped(Format("barcodeFormats[{}]", index), u"the name of a barcode format"_s, name);
        }
        barcodeFormats_ = std::move(allowed);
    }
    // The lambda captures the script function and not `this`, and ProcessAsync is static, so a
    // copy of the function may outlive this object.
    if (processing)
        barcodeProcessing_ = [processing](QString text) { return ProcessAsync(processing, std::move(text)); };
    if (getResults)
        getResults_ = [getResults](QString text) { return LookUpAsync(getResults, std::move(text)); };
}

// The parameters are taken by value so that the coroutine owns them while it is suspended.
Task<std::optional<BarcodeProcessingResult>> BarcodeScannerConfigurationUtility::ProcessAsync(JsObjectPtr function,
                                                                                              QString text) {
    try {
        const JsObjectPtr answer = co_await AnswerObjectAsync(co_await function->CallSynchronousThisAsync({text}));
        // No object as answer is a normal outcome: nothing is logged or shown.
        if (!answer)
            co_return std::nullopt;
        QString result;
        QString data;
        QString errorMessage;
        answer->GetProperties("result", result, "data", data, "errorMessage", errorMessage);
        co_return BarcodeProcessingResult{.Result = OptionFrom(result), .ErrorMessage = errorMessage, .Data = data};
    } catch (...) {
        Log::LogErrorException(std::current_exception());
    }
    // Reached only after the catch, since both ways through the try block return.
    Service::ViewServices->ShowSnackbar(Texts::General(u"BarcodeProcessingFailed"_s));
    co_return std::nullopt;
}

Task<std::optional<BarcodeSearchResult>> BarcodeScannerConfigurationUtility::LookUpAsync(JsObjectPtr function,
                                                                                         QString text) {
    // A failure goes to the scanner, which tells the user; an answer of nothing would read as "nothing found".
    const JsObjectPtr answer = co_await AnswerObjectAsync(co_await function->CallAsyncThisAsync({text}));
    if (!answer)
        co_return std::nullopt;
    QString errorMessage;
    QString result;
    JsObjectPtr data;
    answer->GetProperties("errorMessage", errorMessage, "result", result, "data", data);
    // The result is checked before the data, so an answer that lacks both is refused for its
    // result.
    const BarcodeProcessingResultOption option = OptionFrom(result);
    // Data is required whatever the result says, "invalid" included. An empty array is enough and
    // gives an empty list.
    if (!data)
        throw JsApiInvalidUsageException(u"The answer of getResults has no data."_s);
    co_return BarcodeSearchResult{
        .Result = option, .ErrorMessage = errorMessage, .Data = BuildElementModelsForData(data->ToArray())};
}

QList<std::shared_ptr<ObservableObject>>
BarcodeScannerConfigurationUtility::BuildElementModelsForData(const ValueList& items) {
    QList<std::shared_ptr<ObservableObject>> viewModels;
    // Counts the models built, not the items: when the first item is a bare text and the next two
    // are elements, these become "Result0" and "Result1".
    int n = 0;
    for (const Value& item : items) {
        const JsObjectPtr element = AsJsObject(item);
        if (!element || element->IsFunction())
            continue;
        QString type;
        JsObjectPtr props;
        element->GetProperties("type", type, "props", props);
        if (type.isEmpty() || !props)
            continue;
        // The element gets an empty object for its children, as only "type" and "props" are read
        // from an item.
        const auto model = Service::UiIntrinsicElementFactory->GetModel(type, *props, *CachedJsObject::Empty());
        if (!model)
            continue;
        // The number is used up before the view-model is asked for, so an element that yields none
        // leaves a gap in the ids.
        const auto slot = Make<VirtualCustomElementModel>(u"Result%1"_s.arg(n++), model);
        if (auto viewModel = Service::UiIntrinsicElementFactory->GetViewModel(slot, model))
            viewModels.append(std::move(viewModel));
    }
    return viewModels;
}

} // namespace Korvid
