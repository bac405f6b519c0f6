#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Korvid {

/// Keeps a click on a wizard away from a step that came after it was pressed, such as the second tap on Next while
/// the step is left, which would move on from the step that comes. The page's input blocker holds a press while the
/// page is busy and hands it on once it lifts: the press is dropped then when the step on screen has changed since,
/// and handed on as the blocker does when it has not, so that a tap on the new step once it came, or on a step that a
/// move left where it was, is not lost. Watches the window's input, as the blocker's own clicks reach the page through
/// the window. Belongs to the UI thread.
class WizardTapGate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Changes with each step that comes on screen.
    VIEW_WRITABLE_MEMBER(int, step, step_, SetStep, NOTIFY stepChanged)
    /// Whether the page's input blocker holds the clicks on it.
    Q_PROPERTY(bool blocking MEMBER blocking_ NOTIFY blockingChanged)

public:
    explicit WizardTapGate(QQuickItem* parent = nullptr);
    ~WizardTapGate() override;

    void SetStep(int step);

Q_SIGNALS:
    void stepChanged();
    void blockingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// A press that the blocker took, and the step on screen then; in window coordinates.
    struct HeldPress {
        QPointF Position;
        int Step = 0;
    };

    /// Whether the press is kept from the page.
    bool Drops(QPointF scenePosition, bool isSpontaneous);
    void Watch(QQuickWindow* window);

    int step_ = 0;
    bool blocking_ = false;
    /// Newest last. A press that the blocker swallowed stays until its step is two behind.
    std::vector<HeldPress> held_;
    /// The release of a dropped press is dropped with it.
    bool isDropping_ = false;
    QPointer<QQuickWindow> window_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
