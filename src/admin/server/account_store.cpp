#include "admin/server/account_store.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "net/message.h"

namespace tarvelo::admin::server {
namespace {

QString RandomPassword() {
  QByteArray bytes(16, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                        bytes.size() / int{sizeof(quint32)});
  return QString::fromLatin1(bytes.toHex());
}

}  // namespace

std::unique_ptr<AccountStore> AccountStore::open(std::unique_ptr<AccountDatabase> database,
                                                 std::shared_ptr<const PasswordHasher> hasher,
                                                 QString& error) {
  std::unique_ptr<AccountStore> store(new AccountStore(std::move(database), std::move(hasher)));
  store->dummyHash_ = store->hasher_->hash(RandomPassword());
  if (store->dummyHash_.isEmpty()) {
    error = QStringLiteral("cannot hash a password (out of memory?)");
    return nullptr;
  }
  return store;
}

std::optional<AccountRecord> AccountStore::find(const QString& name) {
  QString error;
  std::optional<AccountRecord> account = database_->find(name, error);
  // The login is refused as for an unknown name; the retailer learns why from the log.
  if (!error.isEmpty()) qWarning("cannot look up an account: %s", qPrintable(error));
  return account;
}

std::optional<QString> AccountStore::verify(const QString& name, const QString& password) {
  const std::optional<AccountRecord> account = find(name);
  const bool matches = hasher_->verify(account ? account->passwordHash : dummyHash_, password);
  if (!account || !matches) return std::nullopt;
  if (hasher_->needsRehash(account->passwordHash)) {
    const QByteArray hash = hasher_->hash(password);
    // Only while the hash is the one checked: another login of the account may have upgraded it
    // meanwhile. On failure the old hash stays, and it still verifies.
    if (!hash.isEmpty()) {
      const AccountWrite written = database_->replaceHash(name, account->passwordHash, hash);
      if (written.outcome == AccountWrite::Outcome::Failed) {
        qWarning("cannot store an upgraded hash: %s", qPrintable(written.error));
      }
    }
  }
  return account->level;
}

AccountStore::RegisterOutcome AccountStore::registerAccount(const Registration& registration,
                                                            const QString& level) {
  if (registration.name.isEmpty() || registration.password.isEmpty()) {
    return RegisterOutcome::MissingNameOrPassword;
  }
  // The name travels inside member lists, where this separator would split it in two.
  if (registration.name.contains(QLatin1String(kListSeparator))) {
    return RegisterOutcome::InvalidName;
  }
  // A taken name costs no hash.
  if (find(registration.name)) return RegisterOutcome::NameTaken;
  const QByteArray hash = hasher_->hash(registration.password);
  if (hash.isEmpty()) return RegisterOutcome::StorageFailed;
  // The insert refuses a name that another registration stored while this one hashed.
  const AccountWrite written = database_->insert(
      {registration.name, hash, level, registration.qq, registration.telephone,
       registration.address, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
  switch (written.outcome) {
    case AccountWrite::Outcome::Done:
      return RegisterOutcome::Created;
    case AccountWrite::Outcome::NameTaken:
      return RegisterOutcome::NameTaken;
    default:
      qWarning("cannot store a registration: %s", qPrintable(written.error));
      return RegisterOutcome::StorageFailed;
  }
}

bool AccountStore::ensureAccount(const QString& name, const QString& password,
                                 const QString& level) {
  const RegisterOutcome outcome = registerAccount({name, password, {}, {}, {}}, level);
  return outcome == RegisterOutcome::Created || outcome == RegisterOutcome::NameTaken;
}

}  // namespace tarvelo::admin::server
