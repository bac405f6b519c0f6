#pragma once

#include <QAccessibleObject>
#include <QPointer>

class QQuickItem;

namespace Korvid {

class TextWindow;

/// What assistive technology reads of an input that holds only a part of its text (`TextWindow`): the whole text,
/// and the caret and the selection in it, where Qt Quick would tell only of the part that the entry holds. The rest
/// is what any input tells: its role, the name and description that the view gives it, its state and place. Belongs
/// to the UI thread.
class EntryAccessible : public QAccessibleObject,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    EntryAccessible(QQuickItem* input, TextWindow* window);

    /// Answers for an input that a `TextWindow` belongs to; installed once with the first of them.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QAccessibleInterface* parent() const override;
    /// None but the `FocusRest` that holds the focus once an edit has ended, which a screen reader must find here.
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QWindow* window() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override;

    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

private:
    QQuickItem* Input() const;
    QAccessibleInterface* Rest() const;
    /// The view's `Accessible` setting of that name.
    QString Attached(const char* name) const;

    QPointer<TextWindow> window_;
};

} // namespace Korvid
