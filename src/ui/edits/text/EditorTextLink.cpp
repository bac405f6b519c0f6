/*
 * Passes text changes between an editor's document and a view-model, with `shown_` as the text
 * both sides are compared to. An edit is applied to `shown_` and handed on; a view-model change is
 * written to the editor unless `shown_` already equals it.
 */
#include "ui/edits/text/EditorTextLink.h"

#include <QQuickTextDocument>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

namespace Korvid {

void EditorTextLink::SetEditor(QQuickItem* editor) {
    thread_.Check();
    if (editor == editor_)
        return;
    disconnect(editorConnection_);
    editor_ = editor;
    const auto* quickDocument = editor_ ? editor_->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    document_ = quickDocument ? quickDocument->textDocument() : nullptr;
    if (document_)
        editorConnection_ = connect(document_, &QTextDocument::contentsChange, this, &EditorTextLink::OnContentsChange);
    // Taken from the new document first, so that the call below compares against what this editor
    // really holds; where the two differ, the view-model's text wins.
    shown_ = document_ ? document_->toPlainText() : QString();
    OnViewModelTextChanged();
    Q_EMIT linkChanged();
}

void EditorTextLink::SetViewModel(EditViewModelBase* viewModel) {
    thread_.Check();
    if (viewModel == viewModel_)
        return;
    disconnect(viewModelConnection_);
    viewModel_ = viewModel;
    if (viewModel_)
        viewModelConnection_ =
            connect(viewModel_, &EditViewModelBase::TextChanged, this, &EditorTextLink::OnViewModelTextChanged);
    OnViewModelTextChanged();
    Q_EMIT linkChanged();
}

QString EditorTextLink::ApplyChange(QString text, const QTextDocument& document, int position, int removed, int added) {
    // Without the paragraph separator that ends every document.
    const qsizetype length = document.characterCount() - 1;
    // The sizes must add up: replacing 1 character of "abc" by 2 needs a document of 3 - 1 + 2 = 4
    // characters. Counts that take in the closing separator fail here too.
    if (position < 0 || removed < 0 || added < 0 || position + removed > text.size() ||
        text.size() - removed + added != length)
        return document.toPlainText();
    // The cursor needs a non-const document, but only selects and reads here.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    // As toPlainText gives them.
    QString inserted = cursor.selectedText();
    for (QChar& character : inserted) {
        if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator)
            character = u'\n';
        else if (character == QChar::Nbsp)
            character = u' ';
    }
    return text.replace(position, removed, inserted);
}

void EditorTextLink::OnContentsChange(int position, int removed, int added) {
    thread_.Check();
    // While the link itself writes to the editor, `shown_` already holds the new text; applying
    // the change again would corrupt it.
    if (settingEditor_ || !document_)
        return;
    shown_ = ApplyChange(std::move(shown_), *document_, position, removed, added);
    Hand();
}

void EditorTextLink::Hand() {
    // Through the property, which keeps a failure of the model's from Qt's event loop.
    if (viewModel_ && viewModel_->property("Text").toString() != shown_)
        viewModel_->setProperty("Text", shown_);
}

void EditorTextLink::OnViewModelTextChanged() {
    thread_.Check();
    // Nothing is lost by returning: setting the missing side calls this again.
    if (!editor_ || !viewModel_)
        return;
    const QString text = viewModel_->property("Text").toString();
    // The echo of the editor's own change, which it holds already.
    if (text == shown_)
        return;
    shown_ = text;
    const QScopedValueRollback setting(settingEditor_, true);
    editor_->setProperty("text", text);
}

} // namespace Korvid
