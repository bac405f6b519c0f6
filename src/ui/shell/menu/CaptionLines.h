#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QFont>
#include <QObject>

#include <qqmlregistration.h>

namespace Korvid {

/// Breaks a caption into at most `maxLines` lines of `width`, at its spaces only. A word wider than a line, and the
/// end of a caption that needs more lines, are cut with an ellipsis, so that a cut always shows:
///
///     CaptionLines { id: lines; caption: root.viewModel.Caption; font: label.font; width: 43; maxLines: 2 }
///     AppLabel { text: lines.text; maximumLineCount: 2 }
///
/// The lines are joined by line breaks. A text label's own wrapping breaks a long word anywhere, and cuts only its
/// last line. Belongs to the UI thread.
class CaptionLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QString, caption, Caption, SetCaption, NOTIFY settingsChanged)
    VIEW_WRITABLE_PROPERTY(QFont, font, Font, SetFont, NOTIFY settingsChanged)
    VIEW_WRITABLE_PROPERTY(qreal, width, Width, SetWidth, NOTIFY settingsChanged)
    VIEW_WRITABLE_PROPERTY(int, maxLines, MaxLines, SetMaxLines, NOTIFY settingsChanged)
    VIEW_PROPERTY(QString, text, Text, NOTIFY settingsChanged)

public:
    explicit CaptionLines(QObject* parent = nullptr) : QObject(parent) {}

    /// The lines of `caption` as the class says; a width of 0 or less leaves the caption whole.
    static QString Fit(const QString& caption, const QFont& font, qreal width, int maxLines);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    QFont Font() const { return font_; }
    void SetFont(const QFont& value);
    qreal Width() const { return width_; }
    void SetWidth(qreal value);
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int value);
    QString Text() const;

Q_SIGNALS:
    void settingsChanged();

private:
    QString caption_;
    QFont font_;
    qreal width_ = 0;
    int maxLines_ = 1;
    const ThreadAffinity thread_;
};

} // namespace Korvid
