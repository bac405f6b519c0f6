#pragma once

#include "foundation/values/IScriptHandle.h"
#include "foundation/values/Value.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"

#include <memory>

namespace Korvid {

/// The option of a list page's filter that the user picked: the filter's id and the option's id. In the page's
/// options it is a value of its own; the navigation URI stores it as `{"id": ..., "value": ...}`. Immutable; any
/// thread.
class JsPageFilter : public IScriptHandle, public NavigationUriCustomizingPage::IOptionSerialization {
public:
    JsPageFilter(QString id, QString value) : id_(std::move(id)), value_(std::move(value)) {}

    const QString& Id() const { return id_; }
    const QString& Value() const { return value_; }

    bool IsFunction() const override { return false; }
    /// `{"id", "value"}`, in this order.
    Korvid::Value Serialize() const override;

    /// The stored form back as a filter; null, with an Error line, for anything but a map whose "id" and "value" are
    /// both texts.
    static std::shared_ptr<JsPageFilter> Parse(const Korvid::Value& stored);

private:
    QString id_;
    QString value_;
};

} // namespace Korvid
