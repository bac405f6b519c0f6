#pragma once

#include <QJsonObject>

namespace DevHub {

/// Empty if there is no such file. Throws if it is damaged.
QJsonObject ReadStateFile(const QString& path);

/// Replaces the file atomically. Only its owner can read it, since it holds the secret of the tokens.
void WriteStateFile(const QString& path, const QJsonObject& state);

} // namespace DevHub
