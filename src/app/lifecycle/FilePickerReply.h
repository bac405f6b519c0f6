#pragma once

#include "framework/tasks/TaskCompletionSource.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Korvid {

/// Where the file dialog answers: with the file, or with nothing when the user cancelled. UI thread.
class FilePickerReply : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Task<std::optional<QUrl>> Answered() const { return answer_.GetTask(); }

    Q_INVOKABLE void answer(const QUrl& file) {
        answer_.TrySetResult(file.isEmpty() ? std::nullopt : std::optional(file));
    }

private:
    TaskCompletionSource<std::optional<QUrl>> answer_;
};

} // namespace Korvid
