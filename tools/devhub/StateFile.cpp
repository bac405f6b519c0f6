/*
 * Loads and stores one JSON object as a text file, throwing std::runtime_error on failure so that
 * a caller never goes on with half a state.
 */
#include "devhub/StateFile.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace DevHub {

QJsonObject ReadStateFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    // A file that cannot be opened parses as empty text, so it throws just as broken JSON or a
    // top-level array does.
    const QJsonDocument state = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!state.isObject())
        throw std::runtime_error(fmt::format("Cannot read '{}'. Remove it to start afresh.", path.toStdString()));
    return state.object();
}

void WriteStateFile(const QString& path, const QJsonObject& state) {
    const QByteArray text = QJsonDocument(state).toJson();
    QSaveFile file(path);
    // The order matters: permissions are narrowed before the text is written, and only commit()
    // replaces the old file.
    const bool isWritten = QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(text) == text.size() && file.flush() && file.commit();
    if (!isWritten)
        throw std::runtime_error(fmt::format("Cannot write '{}'.", path.toStdString()));
}

} // namespace DevHub
