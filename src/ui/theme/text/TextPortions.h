#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Splits a text that may be as long as a record's field allows into portions that a label lays out in a few
/// milliseconds each, and hands out the first of them and then one more each time the user asks. A label of the
/// whole text would shape all of it at once, which for megabytes of text holds the UI thread for seconds and takes
/// gigabytes. It is a list model of the portions shown, one row each, so that a further portion is an inserted row and
/// the labels of those before it stay as they are laid out. Views use it through `LongTextLabel`. Belongs to the UI
/// thread.
class TextPortions : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QString, text, Text, SetText, NOTIFY textChanged)
    VIEW_PROPERTY(bool, hasMore, HasMore, NOTIFY shownChanged)

public:
    /// Some forty lines of a card on the desktop, which a label lays out in about 10 ms.
    static constexpr qsizetype PortionLength = 4000;
    /// The role of a row's text.
    static constexpr int PortionRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QString& Text() const { return text_; }
    /// A new text starts again with its first portion; the same text keeps what is shown.
    void SetText(const QString& text);
    bool HasMore() const { return end_ < text_.size(); }

    /// Adds the next portion.
    VIEW_INVOKABLE(void, showMore, (), ShowMoreImpl())
    void ShowMoreImpl();

    /// Where the portion that starts at `from` ends: after the last line break within `length` characters, else after
    /// the last blank, else at the limit, but never between the two halves of a surrogate pair.
    static qsizetype PortionEnd(QStringView text, qsizetype from, qsizetype length = PortionLength);

Q_SIGNALS:
    void textChanged();
    void shownChanged();

private:
    /// Cuts the portion that follows those shown.
    QString NextPortion();

    QString text_;
    QStringList shown_;
    qsizetype end_ = 0;
    const ThreadAffinity thread_;
};

} // namespace Korvid
