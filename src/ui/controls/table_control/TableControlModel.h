#pragma once

#include "foundation/colors/ColorStyle.h"
#include "foundation/records/IIdentifiable.h"
#include "framework/observables/ObservableObject.h"

#include <QStringList>

namespace Korvid {

class IJsObject;

/// A small read-only table that a script describes: `{id, columns: [{caption, width, textAlignment}], rows: [{values,
/// colorStyle}]}`. Belongs to the UI thread.
class TableControlModel : public ObservableObject, public IIdentifiable {
public:
    struct Column {
        QString Header;
        /// In halves of the body text's size.
        int Width = 0;
        /// A value of Qt::Alignment.
        int TextAlignment = Qt::AlignLeft;

        bool operator==(const Column&) const = default;
    };
    struct Row {
        /// The script's colour style, unparsed; null for none.
        QString Color;
        /// At least one per column; missing ones are null.
        QStringList Values;

        bool operator==(const Row&) const = default;
    };
    struct Data {
        QList<Column> Columns;
        QList<Row> Rows;

        bool operator==(const Data&) const = default;
    };

private:
    STORED_VALUE(QString, Id)
    /// Replaced as a whole by every update.
    STORED_VALUE(Data, TableData)

public:
    explicit TableControlModel(const IJsObject& props) { Update(props); }

    /// Throws JsApiInvalidUsageException, and keeps the table it had, for columns or rows that are no arrays and for
    /// widths that are no numbers or that a first column cannot have.
    void Update(const IJsObject& props);
};

} // namespace Korvid
