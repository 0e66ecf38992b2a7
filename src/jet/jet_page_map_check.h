#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tarvelo {

// libmdb finds a table's rows through the table's usage map and follows its numbers unchecked: a
// map row pointer that names no row crashes it, and marked pages that lie beyond the end of the
// file or are not data pages of the table are skipped, so that rows go missing without a word.
// This checks, in a Jet 4 file, that the map of the table defined on `definitionPage` names an
// existing row, and that every page it marks lies inside the file and is a data page of that
// table. The reason when it does not.
std::optional<QString> CheckJet4TablePageMap(QByteArrayView file, quint32 definitionPage);

}  // namespace tarvelo
