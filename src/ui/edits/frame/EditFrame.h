#pragma once

#include "foundation/culture/Culture.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/edits/frame/EditFrameGeometry.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantAnimation>

namespace Korvid {

/// The line around an edit and its caption, which stands inside the frame while the edit is empty and unfocused and
/// on the top line otherwise, in a gap cut into the line. The caption moves between the two places. It is painted, so
/// that it looks the same on the software renderer. Belongs to the UI thread.
class EditFrame : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY lookChanged)
    VIEW_WRITABLE_PROPERTY(QString, text, Text, SetText, NOTIFY textChanged)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY lookChanged)
    Q_PROPERTY(qreal fontSizeOnBorder MEMBER fontSizeOnBorder_ NOTIFY lookChanged)
    Q_PROPERTY(qreal fontSizeInFrame MEMBER fontSizeInFrame_ NOTIFY lookChanged)
    VIEW_WRITABLE_PROPERTY(bool, isTextOnBorder, IsTextOnBorder, SetIsTextOnBorder, NOTIFY isTextOnBorderChanged)
    Q_PROPERTY(Korvid::Thickness borderPadding MEMBER borderPadding_ NOTIFY lookChanged)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius_ NOTIFY lookChanged)
    Q_PROPERTY(Korvid::Thickness borderMargin MEMBER borderMargin_ NOTIFY lookChanged)
    Q_PROPERTY(qreal textOnBorderHorizontalPadding MEMBER gapPadding_ NOTIFY lookChanged)
    VIEW_PROPERTY(bool, hasText, HasText, NOTIFY textChanged)
    /// Where the caption is: 1 inside the frame, 0 on the line.
    VIEW_PROPERTY(qreal, labelAnimationProgress, LabelAnimationProgress, NOTIFY labelAnimationProgressChanged)

public:
    explicit EditFrame(QQuickItem* parent = nullptr);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    bool HasText() const { return EditFrameGeometry::HasText(text_); }
    bool IsTextOnBorder() const { return isTextOnBorder_; }
    void SetIsTextOnBorder(bool onBorder);
    qreal LabelAnimationProgress() const { return progress_; }

    /// The family to draw a caption in: for Japanese, Korean and Chinese texts one that has their characters, since
    /// the given family may not. Chinese of a region other than China and Taiwan gets the default family (empty).
    static QString GetCurrentFontFamily(const QString& family, const Culture& language);
    /// Of the language that texts are shown in.
    static QString GetCurrentFontFamily(const QString& family);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();
    void textChanged();
    void isTextOnBorderChanged();
    void labelAnimationProgressChanged();

private:
    void SetProgress(qreal progress);
    EditFrameGeometry Geometry(const QString& family) const;

    qreal borderWidth_ = 0;
    QColor borderColor_ = QColor(0, 0, 0, 0);
    QColor textColor_ = QColor(0, 0, 0, 0);
    QString text_;
    QString fontFamily_;
    qreal fontSizeOnBorder_ = 0;
    qreal fontSizeInFrame_ = 0;
    bool isTextOnBorder_ = false;
    Thickness borderPadding_;
    qreal cornerRadius_ = 0;
    Thickness borderMargin_;
    qreal gapPadding_ = 0;
    qreal progress_ = 1;
    QVariantAnimation move_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
