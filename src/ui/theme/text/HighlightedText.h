#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTextLayout>

namespace Korvid {

/// Paints plain text with its search matches emphasised; views use it as `HighlightLabel`. Belongs to the UI thread.
///
/// `Text` could do this only as rich text, which cannot be cut at the end and would need record data escaped.
class HighlightedText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY contentChanged)
    Q_PROPERTY(QString searchText MEMBER searchText_ NOTIFY contentChanged)
    Q_PROPERTY(QString pattern MEMBER pattern_ NOTIFY contentChanged)
    /// Emphasises every occurrence of the whole search text, taken literally, instead of its words.
    Q_PROPERTY(bool isLiteralSearch MEMBER isLiteralSearch_ NOTIFY contentChanged)
    Q_PROPERTY(int maximumLineCount MEMBER maximumLineCount_ NOTIFY styleChanged)
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY fontChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY styleChanged)
    Q_PROPERTY(QFont highlightFont MEMBER highlightFont_ NOTIFY styleChanged)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor highlightBackground MEMBER highlightBackground_ NOTIFY styleChanged)

public:
    explicit HighlightedText(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void contentChanged();
    void fontChanged();
    void styleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Restyle();
    void Wrap();
    QSizeF LayOut(qreal lineWidth);

    QString text_;
    QString searchText_;
    QString pattern_;
    bool isLiteralSearch_ = false;
    int maximumLineCount_ = 1;
    QFont font_;
    QColor color_;
    QFont highlightFont_;
    QColor highlightColor_;
    QColor highlightBackground_;
    QTextLayout layout_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
