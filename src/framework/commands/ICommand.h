#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "framework/tasks/Task.h"

#include <QVariant>

namespace Quillmark {

/// An action that a view can offer. It belongs to the UI thread. View-models declare theirs with Commands.h.
///
///     Button { enabled: root.command.CanExecute; onClicked: root.command.Execute(this) }
class ICommand : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool CanExecute READ CanExecuteForView NOTIFY CanExecuteChanged)

public:
    /// Observable.
    virtual bool CanExecute(const QVariant& parameter = {}) const = 0;

    /// Runs the action, whatever `CanExecute` says. The task ends with the run.
    virtual Task<> ExecuteAsync(QVariant parameter = {}) = 0;

    /// Starts the action. It never throws: a failure that no handler takes is logged.
    VIEW_INVOKABLE(void, Execute, (const QVariant& parameter = {}), ExecuteImpl(parameter))
    void ExecuteImpl(const QVariant& parameter = {});

    /// `CanExecute` for a view that passes a parameter; ask again after `CanExecuteChanged`.
    VIEW_INVOKABLE(bool, CanExecuteForView, (const QVariant& parameter = {}) const, CanExecuteForViewImpl(parameter))
    bool CanExecuteForViewImpl(const QVariant& parameter = {}) const;

protected:
    /// What a view asked for. `followsAnother`: the view's request before was for another command, so this one is no
    /// repeat of an earlier one, such as the second tap of a double tap: the user has moved on and come back.
    virtual Task<> ExecuteForViewAsync(QVariant parameter, bool followsAnother);

Q_SIGNALS:
    /// The last answer may be out of date. It comes once, and again only after someone has asked again.
    void CanExecuteChanged();
};

} // namespace Quillmark
