#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Rows of a tab-separated fixture under tests/net/fixtures, without its comment lines.
inline QList<QList<QByteArray>> ReadFixtureTable(const char* name) {
  QFile file(QStringLiteral(TARVELO_SOURCE_DIR "/tests/net/fixtures/") + QLatin1String(name));
  QList<QList<QByteArray>> rows;
  if (!file.open(QIODevice::ReadOnly)) return rows;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    rows.append(line.split('\t'));
  }
  return rows;
}
