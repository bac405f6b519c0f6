#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What an entry for a typed value tells its box, and the text the box has it show. The entry reports the user's
/// edits and its focus; it shows `text`, which the box rewrites. Belongs to the UI thread.
class TypedTextBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The box of a typed entry.")
    Q_PROPERTY(bool isReadOnly MEMBER isReadOnly_ NOTIFY isReadOnlyChanged)
    VIEW_PROPERTY(QString, text, Text, NOTIFY textChanged)

public:
    QString Text() const { return text_; }
    bool IsReadOnly() const { return isReadOnly_; }

    /// The user changed the entry's text.
    VIEW_INVOKABLE(void, textEdited, (const QString& text), TextEditedImpl(text))
    virtual void TextEditedImpl(const QString& text) = 0;
    /// Whether the entry should select its text.
    VIEW_INVOKABLE(bool, focused, (), FocusedImpl())
    virtual bool FocusedImpl() = 0;
    VIEW_INVOKABLE(void, unfocused, (), UnfocusedImpl())
    virtual void UnfocusedImpl() = 0;

Q_SIGNALS:
    void isReadOnlyChanged();
    void textChanged();

protected:
    using QObject::QObject;

    void SetText(const QString& text) {
        thread_.Check();
        if (text == text_)
            return;
        text_ = text;
        Q_EMIT textChanged();
    }
    /// Takes what the entry shows, and tells those who follow the text before the box derives a value from it, so that
    /// they judge the value with its text. The entry takes its own text back unchanged; setting the box's text again
    /// still reaches it.
    void TakeEditedText(const QString& text) { SetText(text); }

    const ThreadAffinity thread_;

private:
    QString text_;
    bool isReadOnly_ = false;
};

} // namespace Korvid
