#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/edits/base/EditViewModelBase.h"

#include <QKeySequence>
#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <span>
#include <vector>

class QKeyEvent;

namespace Korvid {

/// Lets an input hold only the part of its edit's text around the selection: Qt Quick's inputs lay out and shape a
/// paragraph whole at every key, so that a key in a paragraph of 20,000 characters would cost hundreds of times one in
/// a short one. The whole text lives here and in the view-model; the part that the input holds always holds the
/// selection, so that typing, selecting, the clipboard and input methods stay the input's own. What reaches past that
/// part is answered here: the keys that go to an end of the text, select all, undo and redo. Which part the input
/// holds, and what shows of the rest, is the kind's own (`EntryTextWindow`, `EditorTextWindow`). Belongs to the UI
/// thread.
class TextWindow : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// A TextInput or TextField, a TextEdit or TextArea.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, input, Input, SetInput, NOTIFY linkChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::EditViewModelBase*, viewModel, ViewModel, SetViewModel, NOTIFY linkChanged)
    /// The length of the whole text.
    VIEW_PROPERTY(int, length, Length, NOTIFY shownChanged)
    /// Where the input's text begins in the whole text.
    VIEW_PROPERTY(int, start, Start, NOTIFY shownChanged)

public:
    explicit TextWindow(QObject* parent = nullptr);

    QQuickItem* Input() const { return input_; }
    void SetInput(QQuickItem* input);
    EditViewModelBase* ViewModel() const { return viewModel_; }
    void SetViewModel(EditViewModelBase* viewModel);
    int Length() const { return int(text_.size()); }
    int Start() const { return int(start_); }
    const QString& Text() const { return text_; }
    bool IsReadOnly() const;

    /// The selection in the whole text: where it began and where the cursor is.
    struct Selection {
        qsizetype Anchor = 0;
        qsizetype Cursor = 0;
    };
    Selection WholeSelection() const { return input_ ? InputSelection() : Selection{}; }
    /// Selects in the whole text, as assistive technology asks.
    void Select(Selection selection) { Show(selection); }
    /// Replaces `removed` characters of the whole text at `position`, as a change that undo takes back.
    void Replace(qsizetype position, qsizetype removed, const QString& inserted);
    /// Where `position` of the whole text shows, in the scene; empty where nothing shows it.
    virtual QRectF SceneRectangleOf(qsizetype position) const;
    /// The position of the whole text that shows at `point` of the scene, or -1.
    virtual qsizetype PositionAt(QPointF point) const;

Q_SIGNALS:
    void linkChanged();
    void shownChanged();

protected:
    /// A key that takes the cursor, or the selection's moving end, to an end of the whole text.
    struct Move {
        QKeySequence::StandardKey Key;
        bool ToEnd;
        bool Selecting;
    };

    /// What a key that moves, selects or deletes by words may reach of the whole text: the words on either side of the
    /// selection.
    struct Span {
        qsizetype From = 0;
        qsizetype To = 0;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The input's events, such as the pointer's and the keys that this window leaves, before the input has them.
    virtual bool FilterInputEvent(QEvent&) { return false; }
    virtual std::span<const Move> Moves() const = 0;
    /// Gives the input the part of the text around `selection` and selects it there; with `keepPlace`, the text stays
    /// where it shows on screen.
    virtual void Show(Selection selection, bool keepPlace = false) = 0;
    /// Set while `Show` is to hold at least this span beside the selection.
    const std::optional<Span>& Reach() const { return reach_; }
    /// Whether the part must move for the input's selection of now.
    virtual bool MustMove(Selection selection) const = 0;
    /// The input has handled a change or a move where its part stays.
    virtual void Settle() {}
    /// The input's width or font changed.
    virtual void Remeasure() { QueueFollow(); }
    /// Whether a character of `text` runs from right to left, which makes the direction of its paragraph depend on
    /// where the paragraph begins.
    static bool HasRightToLeft(QStringView text);

    /// Sets the input's text and selection to `part`, which begins at `start` of the whole text.
    void Hold(qsizetype start, const QString& part, Selection selection);
    /// The input has been given a part: what the kind sets on the input's text beside it, which a new text drops.
    virtual void Held() {}
    /// Moves the part that the input holds where the selection needs it, once the input's own handling has ended.
    void QueueFollow();
    bool IsFollowQueued() const { return followQueued_; }
    /// The input's selection in the whole text.
    Selection InputSelection() const;
    bool IsComposing() const;
    /// The text that the input holds now.
    virtual QString InputText() const;
    /// The rectangle of `position` of the input's own text, in the scene.
    QRectF InputRectangle(qsizetype position) const;

    QPointer<QQuickItem> input_;
    QString text_;
    /// What the input holds: `text_` from `start_` on.
    QString shown_;
    qsizetype start_ = 0;
    /// The selection as it was before the latest change, which undo restores.
    Selection last_;
    bool settingInput_ = false;

private:
    /// One change of the whole text, as undo takes it back.
    struct Change {
        qsizetype Position = 0;
        QString Removed;
        QString Inserted;
        qsizetype AnchorBefore = 0;
        qsizetype CursorBefore = 0;
    };
    VIEW_SLOT(OnInputEdited, (), InputEdited())
    VIEW_SLOT(OnSelectionMoved, (), SelectionMoved())
    VIEW_SLOT(OnMeasureChanged, (), Remeasure())
    void InputEdited();
    void SelectionMoved();
    void OnViewModelTextChanged();
    bool HandleKey(const QKeyEvent& key);
    /// Before the input handles a key that moves, selects or deletes by words, gives it the words on either side of
    /// the selection whole: at an edge of its part, the input would take that edge for the start or the end of a word.
    void HoldWords(const QKeyEvent& key);
    void Follow();
    void Record(Change change);
    /// Sets the whole text after undo or redo, and shows `selection` in it.
    void Apply(qsizetype position, qsizetype removed, const QString& inserted, Selection selection);
    void Undo();
    void Redo();
    void Hand();

    QPointer<EditViewModelBase> viewModel_;
    QMetaObject::Connection viewModelConnection_;
    QList<QMetaObject::Connection> inputConnections_;
    std::vector<Change> done_;
    std::vector<Change> undone_;
    /// Whether the next typed character joins the latest change in the history, as a word typed is undone whole.
    bool joining_ = false;
    /// Where the cursor stands after the latest change; a move elsewhere starts a new change.
    qsizetype joinAt_ = -1;
    bool followQueued_ = false;
    std::optional<Span> reach_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
