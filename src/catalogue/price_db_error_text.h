#pragma once

#include <QString>

#include "catalogue/price_db_open_result.h"

namespace tarvelo {

// What the user is told when the price database fails: a Chinese sentence naming the cause,
// then the technical detail on a line of its own.

// Why a price database file could not be opened; empty for a file that opened.
QString PriceDbOpenFailureText(const PriceDbOpenResult& result);

// A query that could not run because the connection is not open; `openFailure` says why when the
// last open failed.
QString PriceDbNotOpenText(const PriceDbOpenResult& openFailure);

// A query that the database refused, with the engine's own `detail` ("no such table: 平台表").
QString PriceDbQueryFailureText(const QString& detail);

}  // namespace tarvelo
