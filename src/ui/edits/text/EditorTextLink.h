#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/edits/base/EditViewModelBase.h"

#include <QPointer>
#include <QQuickItem>

class QTextDocument;

namespace Korvid {

/// Keeps a text editor's text and its edit view-model's `Text` in step, both ways. A key changes a few characters, and
/// so does this link: it applies the document's change to the text that both share, where a binding would read the
/// whole document and copy it into the views' script engine several times a key, so that every key would cost more the
/// longer the text. Belongs to the UI thread.
class EditorTextLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A TextEdit or TextArea.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, editor, Editor, SetEditor, NOTIFY linkChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::EditViewModelBase*, viewModel, ViewModel, SetViewModel, NOTIFY linkChanged)

public:
    using QObject::QObject;

    QQuickItem* Editor() const { return editor_; }
    void SetEditor(QQuickItem* editor);
    EditViewModelBase* ViewModel() const { return viewModel_; }
    void SetViewModel(EditViewModelBase* viewModel);

    /// `text` after the document replaced `removed` characters at `position` by the `added` that it now holds there,
    /// in the form of QTextDocument::toPlainText; the whole document's text where the change does not fit `text`.
    static QString ApplyChange(QString text, const QTextDocument& document, int position, int removed, int added);

Q_SIGNALS:
    void linkChanged();

private:
    void OnContentsChange(int position, int removed, int added);
    void OnViewModelTextChanged();
    /// Hands the editor's text to the view-model, unless it has it already.
    void Hand();

    QPointer<QQuickItem> editor_;
    QPointer<QTextDocument> document_;
    QPointer<EditViewModelBase> viewModel_;
    QMetaObject::Connection editorConnection_;
    QMetaObject::Connection viewModelConnection_;
    /// The editor's text, kept by its changes.
    QString shown_;
    bool settingEditor_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
