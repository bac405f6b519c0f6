#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Splits a text that may be as long as a record's field allows into portions that a label lays out in a few
/// milliseconds each, so that a view can lay out only those that come into sight, a few a frame. A label of the whole
/// text would shape all of it at once, which for megabytes of text holds the UI thread for seconds and takes
/// gigabytes. It is a list model with one row for each portion of the whole text, in order. Views use it through
/// `LongTextLabel`. Belongs to the UI thread.
class TextPortions : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QString, text, Text, SetText, NOTIFY textChanged)

public:
    /// Some twenty lines of a card on the desktop, which a label lays out in about 5 ms.
    static constexpr qsizetype PortionLength = 2000;
    /// About the most portions of a text (a cut at a line break can make a portion shorter): a longer text has longer
    /// portions, so that the views of the portions stay few.
    static constexpr qsizetype MostPortions = 500;
    /// The role of a row's text.
    static constexpr int PortionRole = Qt::UserRole;
    /// The role of the number of line breaks in a row's text, which a view counts in the height that it promises.
    static constexpr int BreaksRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QString& Text() const { return text_; }
    /// A new text is cut anew; the same text keeps its rows.
    void SetText(const QString& text);

    /// Where the portion that starts at `from` ends: after the last line break within `length` characters, else after
    /// the last blank, else at the limit, but never between the two halves of a surrogate pair.
    static qsizetype PortionEnd(QStringView text, qsizetype from, qsizetype length = PortionLength);

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
    /// Where each portion ends; the first starts at 0, each other where the one before it ends.
    QList<qsizetype> ends_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
