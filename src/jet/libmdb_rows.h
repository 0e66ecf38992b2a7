#pragma once

// glib first, so that its C++ parts are not declared inside libmdb's extern "C" block.
#include <glib.h>
#include <mdbtools.h>

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

namespace tarvelo {

// Walks the rows of a table read by libmdb in stored order. Each row's fields are handed over by
// column index, their bytes on the handle's current page; a column that a row does not hold is
// Null.
void ForEachLibmdbRow(MdbTableDef* table,
                      const std::function<void(const std::vector<MdbField>& row)>& visit);

// The bytes of a field, or an empty view when the field lies outside the page.
QByteArrayView FieldBytes(MdbHandle* mdb, const MdbField& field);

struct LongValue {
  QByteArray bytes;
  bool cyclic = false;  // the page chain came back to a page it had visited
};

// A value kept outside its row (Memo, OLE object), from the 12-byte field that points at it:
// inline, on one page, or as a chain of pages, read whole. A broken chain ends the value where it
// breaks; a cyclic one ends where it turns back.
LongValue ReadLongValue(MdbHandle* mdb, QByteArrayView field);

// The declared length of a long value (the low 24 bits of its first word).
qsizetype LongValueLength(QByteArrayView field);

}  // namespace tarvelo
