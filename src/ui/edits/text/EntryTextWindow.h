#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/edits/base/EditViewModelBase.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <vector>

namespace Korvid {

/// Lets a one-line input hold only the part of its edit's text that it can show, with a margin: a TextInput lays out
/// and shapes its whole text at every key, so that a key in a line of 20,000 characters would cost hundreds of times
/// one in a short line. The whole text lives here and in the view-model; the part that the input holds follows the
/// cursor and always holds the selection, so that typing, selecting, the clipboard and input methods stay the input's
/// own. What reaches past that part is answered here: Home and End, select all, undo and redo. A text shorter than
/// the part is held whole, and then the input behaves as it always did. Belongs to the UI thread.
class EntryTextWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A TextInput or TextField.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, input, Input, SetInput, NOTIFY linkChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::EditViewModelBase*, viewModel, ViewModel, SetViewModel, NOTIFY linkChanged)
    /// The length of the whole text.
    VIEW_PROPERTY(int, length, Length, NOTIFY shownChanged)
    /// Where the input's text begins in the whole text.
    VIEW_PROPERTY(int, start, Start, NOTIFY shownChanged)

public:
    /// Characters held beyond what the input can show on either side of the selection, so that the part moves once in
    /// some dozen keys rather than at each. Every character held costs a little at each key.
    static constexpr qsizetype Margin = 8;

    explicit EntryTextWindow(QObject* parent = nullptr);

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

Q_SIGNALS:
    void linkChanged();
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    VIEW_SLOT(OnWidthChanged, (), Remeasure())
    void InputEdited();
    void SelectionMoved();
    void OnViewModelTextChanged();
    bool HandleKey(const QKeyEvent& key);
    /// Moves the part that the input holds where the selection needs it, once the input's own handling has ended.
    void QueueFollow();
    void Remeasure() {
        measured_ = false;
        QueueFollow();
    }
    void Follow();
    /// Gives the input the part of the text around `selection` and selects it there; with `keepPlace`, the cursor
    /// stays where it shows on screen.
    void Show(Selection selection, bool keepPlace = false);
    /// Where the input shows `position` of its text.
    qreal XOf(qsizetype position) const;
    /// Scrolls the input so that its cursor shows at `x` again, as far as its text allows.
    void KeepPlace(qreal x);
    /// The number of characters of the text that fill the input's width from `from` on, forwards or backwards.
    qsizetype CharactersThatFit(qsizetype from, int direction) const;
    /// The input's selection in the whole text.
    Selection InputSelection() const;
    bool IsComposing() const;
    void Record(Change change);
    /// Sets the whole text after undo or redo, and shows `selection` in it.
    void Apply(qsizetype position, qsizetype removed, const QString& inserted, Selection selection);
    void Undo();
    void Redo();
    void Hand();

    QPointer<QQuickItem> input_;
    QPointer<EditViewModelBase> viewModel_;
    QMetaObject::Connection viewModelConnection_;
    QList<QMetaObject::Connection> inputConnections_;
    QString text_;
    /// What the input holds: `text_` from `start_` on.
    QString shown_;
    qsizetype start_ = 0;
    /// How many characters fill the input's width before and after the selection, as measured when the part moved
    /// last, and whether that was at the input's width of now.
    qsizetype fitBefore_ = 0;
    qsizetype fitAfter_ = 0;
    bool measured_ = false;
    /// The selection as it was before the latest change, which undo restores.
    Selection last_;
    std::vector<Change> done_;
    std::vector<Change> undone_;
    /// Whether the next typed character joins the latest change in the history, as a word typed is undone whole.
    bool joining_ = false;
    /// Where the cursor stands after the latest change; a move elsewhere starts a new change.
    qsizetype joinAt_ = -1;
    bool settingInput_ = false;
    bool followQueued_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
