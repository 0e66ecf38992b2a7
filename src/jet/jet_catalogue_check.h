#pragma once

#include "jet/libmdb_rows.h"

namespace tarvelo {

// The table definition page of the catalogue table (MSysObjects) in every Jet file.
inline constexpr unsigned long kJetCatalogueTablePage = 2;

// libmdb reads the property blobs of the catalogue table ("KKD"/"MR2" records in MSysObjects'
// LvProp column) trusting their lengths, and follows their page chains without a cycle check: a
// damaged file makes it loop for ever. This walks the same structures first; false when libmdb
// would not come back.
bool CatalogueIsSafeForLibmdb(MdbHandle* mdb);

// The same check on one property blob.
bool PropertyBlobIsSafe(QByteArrayView blob);

}  // namespace tarvelo
