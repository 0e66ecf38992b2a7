/*
 * Gives tests a second reading of an Access table, made by the external mdb-export tool. MdbExport
 * runs the tool and passes its output to ParseCsv, which walks the text once, character by
 * character.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "../fixtures/mdb_fixture.h"

// Rows of RFC 4180 CSV: quoted fields may hold separators, line breaks and doubled quotes.
inline QList<QStringList> ParseCsv(const QString& text) {
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  // Tells a quoted empty field from no field: a last line of just two quotes, without a line
  // break, still makes a row.
  bool fieldStarted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
      fieldStarted = true;
    } else if (c == u',') {
      row.append(field);
      field.clear();
    } else if (c == u'\n' || c == u'\r') {
      // CR LF counts as one break. A blank line gives a row with one empty field.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      row.append(field);
      rows.append(row);
      row.clear();
      field.clear();
      fieldStarted = false;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (fieldStarted || !field.isEmpty() || !row.isEmpty()) {
    row.append(field);
    rows.append(row);
  }
  return rows;
}

// The independent reading: mdb-export's CSV of one table, header row first.
inline QList<QStringList> MdbExport(const QString& file, const QString& table) {
  QProcess process;
  process.start(QStringLiteral("mdb-export"), {file, table});
  // A tool that cannot be started leaves no output, and the result is then an empty list.
  process.waitForFinished(60000);
  return ParseCsv(QString::fromUtf8(process.readAllStandardOutput()));
}
