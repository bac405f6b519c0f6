#pragma once

#include "ui/edits/page/EditPageTest.h"
#include "ui/edits/text/TextWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace Korvid {

/// The most that a channel of a pixel differs between two images of the same size.
inline int MostDifference(const QImage& one, const QImage& other) {
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return most;
}

/// A key, a text typed where `Text` is set, or a paste of `Text` where the key is Ctrl+V.
struct KeyStep {
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers = {};
    QString Text;
};

/// A text with its selection: where it began and where the cursor is.
struct EditedText {
    QString Text;
    qsizetype Anchor = 0;
    qsizetype Cursor = 0;
    bool operator==(const EditedText&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const EditedText& edited) {
        return out << edited.Anchor << ".." << edited.Cursor << " in " << edited.Text.size() << " characters";
    }
};

/// An edit on a script page whose input holds only the part of its text that `Window` chooses, in the real window.
/// The page's script gives the edit its first text from `props.value`.
template <class Window>
class TextWindowTest : public EditPageTest {
protected:
    /// `shownId` names the edit's input, which the page shows once it has opened.
    TextWindowTest(const char* form, QString shownId) : form_(form), shownId_(std::move(shownId)) {}

    void Show(const QString& value) {
        ShowPage(form_, {{u"value"_s, Value(value)}}, shownId_);
        window.Settle();
        RunQueuedWork();
    }

    virtual QQuickItem* Input() = 0;
    Window* Part() { return Input()->template findChild<Window*>(); }
    QString Shown() { return Input()->property("text").toString(); }
    int Cursor() { return Input()->property("cursorPosition").toInt() + Part()->Start(); }
    QString Selected() { return Input()->property("selectedText").toString(); }
    /// The whole text as the edit's model has it.
    QString Whole() {
        RunQueuedWork();
        return Part()->ViewModel()->property("Text").toString();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        window.PressKey(key, modifiers);
        RunQueuedWork();
    }
    void Press(const std::vector<KeyStep>& steps) {
        for (const KeyStep& step : steps) {
            if (step.Key == Qt::Key_unknown) {
                window.Type(step.Text);
            } else {
                if (!step.Text.isEmpty())
                    QGuiApplication::clipboard()->setText(step.Text);
                window.PressKey(step.Key, step.Modifiers);
            }
            RunQueuedWork();
        }
    }
    EditedText Edited() {
        const TextWindow::Selection selection = Part()->WholeSelection();
        return {Whole(), selection.Anchor, selection.Cursor};
    }
    /// What `text` with `selection` is in `qml`, a bare TextInput or TextEdit that holds the whole text, before the
    /// last of `steps` and after it: an undo after a step that changes the text gives the one back for the other.
    std::pair<EditedText, EditedText> EditedWhole(const QByteArray& qml, const QString& text,
                                                  TextWindow::Selection selection, const std::vector<KeyStep>& steps) {
        QQuickItem* input = window.ShowQml(qml, {{u"text"_s, text}});
        input->forceActiveFocus();
        QMetaObject::invokeMethod(input, "select", Q_ARG(int, int(selection.Anchor)),
                                  Q_ARG(int, int(selection.Cursor)));
        const auto edited = [input] {
            const int cursor = input->property("cursorPosition").toInt();
            const int start = input->property("selectionStart").toInt();
            const int end = input->property("selectionEnd").toInt();
            return EditedText{input->property("text").toString(),
                              start == end      ? cursor
                              : cursor == start ? end
                                                : start,
                              cursor};
        };
        Press({steps.begin(), steps.end() - 1});
        const EditedText before = edited();
        Press({steps.back()});
        return {before, edited()};
    }

private:
    const char* form_;
    QString shownId_;
};

} // namespace Korvid
