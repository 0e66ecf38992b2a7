/*
 * Moves the accounts of a JSON file in the root folder into the account database, once. The file
 * is read and checked as a whole, its accounts are added in a single call, and only then is the
 * file renamed so that the next start does not find it. A missing file counts as success, and a
 * failure at any step is reported through the error text.
 */
#include "admin/server/account_file_import.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace tarvelo::admin::server {
namespace {

// The text of a field, or nothing when it is there and no text; an absent field is empty.
std::optional<QString> Field(const QJsonObject& entry, const char* key) {
  // Absent and wrongly typed are kept apart: a missing key gives empty text, while a number or
  // null gives nothing and makes the entry damaged.
  const QJsonValue value = entry.value(QLatin1String(key));
  if (value.isUndefined()) return QString();
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

// A free name beside the file for the imported copy.
QString ImportedName(const QString& path) {
  // The plain name is used first. If an earlier import has taken it, the current UTC time down to
  // the millisecond is added, since QFile::rename does not overwrite an existing file.
  const QString plain = path + QStringLiteral(".imported");
  if (!QFile::exists(plain)) return plain;
  return plain + QDateTime::currentDateTimeUtc().toString(QStringLiteral("-yyyyMMdd-hhmmss-zzz"));
}

}  // namespace

QString AccountFilePath(const QString& root) {
  return QDir(root).filePath(QStringLiteral("accounts.json"));
}

// All or nothing: one damaged entry rejects the whole list, so a partly readable file is never
// imported in part.
std::optional<QList<AccountRecord>> ReadAccountFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  QJsonParseError parsed;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
  if (parsed.error != QJsonParseError::NoError) {
    error = QStringLiteral("%1: not an account file (%2 at byte %3)")
                .arg(path, parsed.errorString())
                .arg(parsed.offset);
    return std::nullopt;
  }
  // Safe before the isObject() check, because object() gives an empty object for any other
  // document and the lookup is then undefined.
  const QJsonValue entries = document.object().value(QLatin1String("accounts"));
  if (!document.isObject() || !entries.isArray()) {
    error = QStringLiteral("%1: not an account file (no list of accounts)").arg(path);
    return std::nullopt;
  }
  QList<AccountRecord> accounts;
  QSet<QString> names;
  const QJsonArray list = entries.toArray();
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject entry = list[i].toObject();
    // Sets the error and gives the empty result in one step. Positions count from one, so the
    // first entry of three is "account 1 of 3".
    const auto damaged = [&](const QString& why) {
      error = QStringLiteral("%1: account %2 of %3 %4")
                  .arg(path, QString::number(i + 1), QString::number(list.size()), why);
      return std::nullopt;
    };
    if (!list[i].isObject()) return damaged(QStringLiteral("is no object"));
    // The order here must stay that of the members of AccountRecord, which is filled by position
    // below. Nearly all are strings, so a swap would compile and mix up the data.
    const std::optional<QString> fields[] = {
        Field(entry, "name"),      Field(entry, "passwordHash"), Field(entry, "level"),
        Field(entry, "qq"),        Field(entry, "telephone"),    Field(entry, "address"),
        Field(entry, "registered")};
    for (const std::optional<QString>& field : fields) {
      if (!field) return damaged(QStringLiteral("has a field that is no text"));
    }
    AccountRecord account{
        *fields[0], fields[1]->toLatin1(), *fields[2], *fields[3], *fields[4], *fields[5],
        *fields[6]};
    // Field() lets absent keys through as empty text, so the two fields an account cannot do
    // without are checked here.
    if (account.name.isEmpty()) return damaged(QStringLiteral("has no name"));
    if (account.passwordHash.isEmpty()) {
      return damaged(QStringLiteral("(%1) has no password hash").arg(account.name));
    }
    if (names.contains(account.name)) {
      return damaged(QStringLiteral("(%1) repeats a name").arg(account.name));
    }
    names.insert(account.name);
    accounts.append(std::move(account));
  }
  return accounts;
}

bool ImportAccountFile(const QString& root, AccountDatabase& database,
                       const std::function<void(const QString&)>& log, QString& error) {
  const QString path = AccountFilePath(root);
  if (!QFile::exists(path)) return true;
  const std::optional<QList<AccountRecord>> accounts = ReadAccountFile(path, error);
  if (!accounts) return false;
  // This comes before the rename: if it fails, the file is still under its old name and the next
  // start can try again.
  const std::optional<qsizetype> added = database.import(*accounts, error);
  if (!added) return false;
  // Left in place, the file would be imported again at the next start and bring back the
  // accounts deleted meanwhile.
  const QString imported = ImportedName(path);
  // The accounts are already stored when this fails. The start is refused all the same, until the
  // file can be renamed or is moved away.
  if (!QFile::rename(path, imported)) {
    error = QStringLiteral("%1: imported into %2 but cannot be renamed to %3; move it away")
                .arg(path, database.location(), imported);
    return false;
  }
  QString line = QStringLiteral("imported %1 account(s) from %2 into %3")
                     .arg(QString::number(*added), path, database.location());
  // Names already in the database keep their stored account: with 5 accounts in the file and 3
  // added, the line reports 2 as kept.
  if (*added < accounts->size()) {
    line += QStringLiteral(" (%1 kept as already stored)").arg(accounts->size() - *added);
  }
  log(line + QStringLiteral("; the file is kept as %1").arg(imported));
  return true;
}

}  // namespace tarvelo::admin::server
