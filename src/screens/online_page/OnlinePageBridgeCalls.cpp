#include "screens/online_page/OnlinePageBridgeCalls.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "platform/images/CodeFormatNames.h"
#include "screens/online_page/OnlinePageViewModel.h"
#include "scripting/objects/ShownValueLimits.h"

namespace Korvid::OnlinePageBridgeCalls {
namespace {

Value ReadData(const QString& data) {
    return data.isEmpty() ? Value::Null() : ParseJson(data);
}

CodeFormat ReadFormat(const Value& entry) {
    if (entry.IsString()) {
        if (const auto format = CodeFormatByName(entry.AsString()))
            return *format;
    } else if (entry.IsNumber()) {
        const QList<CodeFormat> formats = AllCodeFormats();
        const qint64 number = entry.Int64Or(-1);
        const auto found =
            std::find_if(formats.begin(), formats.end(), [number](CodeFormat format) { return int(format) == number; });
        if (found != formats.end())
            return *found;
    }
    throw FormatException(u"%1 is no barcode format."_s.arg(Excerpt(entry)));
}

/// A page of any origin names the pad's labels, so a runaway text is cut as a script's would be.
QString LabelOrNone(const Value& value, const QString& what) {
    return value.IsString() ? ShownValueLimits::CutText(value.AsString(), what) : QString();
}

std::shared_ptr<OnlinePageViewModel> Require(const std::weak_ptr<OnlinePageViewModel>& model) {
    auto page = model.lock();
    if (!page)
        throw InvalidOperationException(u"The online page has been closed."_s);
    return page;
}

/// The user tapped something in the page and no dialog came, or none that could answer: they learn it on the page,
/// unless it has closed meanwhile.
void TellUser(const std::weak_ptr<OnlinePageViewModel>& model, const QString& textId) {
    if (!model.expired() && Service::ViewServices.IsSet())
        Service::ViewServices->ShowSnackbar(Texts::General(textId));
}

} // namespace

std::optional<QList<CodeFormat>> ReadAllowedFormats(const QString& data) {
    const Value options = ReadData(data);
    const Value& formats = options[u"allowedFormats"];
    if (formats.IsNullOrUndefined() || (formats.IsList() && formats.AsList().isEmpty()))
        return std::nullopt;
    // A single name is no list: taken as none, it would let every format count, and a code of another kind through.
    if (!formats.IsList())
        throw FormatException(u"The allowed formats %1 are no array."_s.arg(Excerpt(formats)));
    QList<CodeFormat> allowed;
    for (const Value& entry : formats.AsList())
        allowed.append(ReadFormat(entry));
    return allowed;
}

Task<ValueList> ScanBarcodeAsync(std::weak_ptr<OnlinePageViewModel> model, QString data) {
    try {
        std::optional<QList<CodeFormat>> formats = ReadAllowedFormats(data);
        const std::optional<Barcode> barcode = co_await Require(model)->ScanBarcodeAsync(std::move(formats));
        if (barcode)
            co_return ValueList{ValueMap{
                {u"Code"_s, barcode->Code}, {u"Format"_s, NameOf(barcode->Format)}, {u"Data"_s, barcode->Data}}};
    } catch (...) {
        // The page waits for its callback: it learns that no code came, as after a cancelled scan.
        Log::LogWarn("A web page's barcode scan failed: {}", MessageOf(std::current_exception()));
        TellUser(model, u"OnlinePage_ScanFailed"_s);
    }
    co_return ValueList{Value::Null()};
}

Task<ValueList> OpenSignaturePadAsync(std::weak_ptr<OnlinePageViewModel> model, QString data) {
    std::optional<Signature> signature;
    try {
        const Value labels = ReadData(data);
        signature = co_await Require(model)->OpenSignaturePadAsync(
            LabelOrNone(labels[u"title"], u"'title' of a web page's openSignaturePad"_s),
            LabelOrNone(labels[u"name"], u"'name' of a web page's openSignaturePad"_s));
    } catch (...) {
        // The page waits for its callback: it learns that no signature came, as after a cancelled one.
        Log::LogWarn("A web page's signature pad failed: {}", MessageOf(std::current_exception()));
        TellUser(model, u"OnlinePage_SignatureFailed"_s);
        signature = Signature{.WasCancelled = true};
    }
    if (!signature)
        co_return ValueList{Value::Null()};
    const Value image = signature->ImageDataUrl.isNull() ? Value::Null() : Value(signature->ImageDataUrl);
    co_return ValueList{ValueMap{{u"ImageDataUrl"_s, image}, {u"WasCancelled"_s, signature->WasCancelled}}};
}

} // namespace Korvid::OnlinePageBridgeCalls
