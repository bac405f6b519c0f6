#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/collections/ObjectList.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/elements/base/ElementModelBase.h"

#include <limits>

namespace Korvid {

/// One caption and value of a property list. Equal rows are equal whatever their actions. Belongs to the UI thread.
class PropertyModel : public ObservableObject, public IIdentifiable {
    /// The row's buttons; kept across updates, so that a running action is remembered.
    STORED_VALUE(ObjectList<ImageButtonExModel>, Actions)

public:
    PropertyModel(QString id, QString caption, QString value, bool isHighlighted, int maxLines);

    /// Null for a summary without an id.
    QString Id() const override { return id_; }
    const QString& Caption() const { return caption_; }
    const QString& Value() const { return value_; }
    bool IsHighlighted() const { return isHighlighted_; }
    int MaxLines() const { return maxLines_; }

    bool operator==(const PropertyModel& other) const {
        return id_ == other.id_ && caption_ == other.caption_ && value_ == other.value_ &&
               isHighlighted_ == other.isHighlighted_ && maxLines_ == other.maxLines_;
    }

private:
    const QString id_, caption_, value_;
    const bool isHighlighted_;
    const int maxLines_;
};

/// The caption/value rows under an element's title, as a script gives them: `{type, list, listStyle, summary,
/// summaryStyle}`, or, in the older form, a bare array of rows. `type` says how the rows are shown and how many lines
/// each may take. An update that changes nothing keeps the rows. Belongs to the UI thread.
class PropertiesModel : public ElementModelBase {
    STORED_VALUE(QString, Type)
    STORED_VALUE(ObjectList<PropertyModel>, Properties)
    /// As the script gives it; not checked.
    STORED_VALUE(QString, ListStyle)
    STORED_VALUE(std::shared_ptr<PropertyModel>, Summary)
    /// "Small", "Medium" or "Large".
    STORED_VALUE(QString, SummaryStyle, u"Small"_s)

public:
    static constexpr int Unlimited = std::numeric_limits<int>::max();

    /// For the array form: what an element gives when the script does not say.
    struct Defaults {
        int MaxLines = Unlimited;
        QString Type;
        QString ListStyle;
    };

    /// The model to keep for a script's value: `existing` updated, or a new one; null for null or undefined. Throws
    /// JsApiInvalidUsageException for a type that is no presentation type.
    static std::shared_ptr<PropertiesModel> CreateOrUpdate(std::shared_ptr<PropertiesModel> existing,
                                                           const Value& value, const Defaults& defaults);

    /// The object form.
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// The array form.
    void LegacyUpdate(const IJsObject& array);

    /// One row as a script gives it, read whole: applying it never fails, so that a caller can read everything it
    /// updates before it changes any of it.
    struct RowDefinition {
        /// Without buttons; the kept row takes its place where the two are equal.
        std::shared_ptr<PropertyModel> Row;
        /// The row's `actions`, each checked already.
        Korvid::Value Actions;
    };

    /// The rows of a script's array, the list member `member`, each with `maxLines` lines at most. Anything but an
    /// array gives none, and ScriptLists::Read names it in the log. JsApiInvalidUsageException for a row or an action
    /// that is no object, and for ids that several rows or several actions of one row share.
    static QList<RowDefinition> ReadRows(const Korvid::Value& entries, const QString& member, int maxLines);
    /// The rows to show: a row of `current` that equals its new one stays, with its buttons updated.
    static ObjectList<PropertyModel> ApplyRows(const QList<RowDefinition>& rows,
                                               const ObjectList<PropertyModel>& current);

private:
    void SetRows(ObjectList<PropertyModel> rows);

    Defaults defaults_;
};

} // namespace Korvid
