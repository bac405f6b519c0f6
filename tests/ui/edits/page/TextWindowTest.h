#pragma once

#include "ui/edits/page/EditPageTest.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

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

private:
    const char* form_;
    QString shownId_;
};

} // namespace Korvid
