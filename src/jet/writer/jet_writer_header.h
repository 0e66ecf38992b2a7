#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvelo::jet {

// The header page of a new Jet 4 file created at `created`, holding `password` (empty for
// none). Nothing when the password cannot be stored (more than 20 characters, or a zero
// character).
std::optional<QByteArray> MakeJetHeaderPage(const QDateTime& created, const QString& password);

}  // namespace tarvelo::jet
