#include "admin/server/account_store.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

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

std::unique_ptr<AccountStore> AccountStore::open(const QString& path,
                                                 std::shared_ptr<const PasswordHasher> hasher,
                                                 QString& error) {
  std::unique_ptr<AccountStore> store(new AccountStore(path, std::move(hasher)));
  if (!store->load(error)) return nullptr;
  store->dummyHash_ = store->hasher_->hash(RandomPassword());
  if (store->dummyHash_.isEmpty()) {
    error = QStringLiteral("cannot hash a password (out of memory?)");
    return nullptr;
  }
  return store;
}

bool AccountStore::load(QString& error) {
  QFile file(path_);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1: %2").arg(path_, file.errorString());
    return false;
  }
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) {
    error = QStringLiteral("%1: not an account file").arg(path_);
    return false;
  }
  for (const QJsonValue& entry : document.object().value("accounts").toArray()) {
    const QJsonObject o = entry.toObject();
    accounts_.insert(
        o.value("name").toString(),
        Account{o.value("passwordHash").toString().toLatin1(), o.value("level").toString(),
                o.value("qq").toString(), o.value("telephone").toString(),
                o.value("address").toString(), o.value("registered").toString()});
  }
  return true;
}

bool AccountStore::save() const {
  QJsonArray entries;
  for (auto it = accounts_.cbegin(); it != accounts_.cend(); ++it) {
    entries.append(QJsonObject{{"name", it.key()},
                               {"passwordHash", QString::fromLatin1(it->passwordHash)},
                               {"level", it->level},
                               {"qq", it->qq},
                               {"telephone", it->telephone},
                               {"address", it->address},
                               {"registered", it->registered}});
  }
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(QJsonDocument(QJsonObject{{"accounts", entries}}).toJson());
  return file.commit();
}

std::optional<QString> AccountStore::verify(const QString& name, const QString& password) {
  std::optional<Account> account;
  {
    std::lock_guard lock(mutex_);
    const auto it = accounts_.constFind(name);
    if (it != accounts_.cend()) account = *it;
  }
  const bool matches = hasher_->verify(account ? account->passwordHash : dummyHash_, password);
  if (!account || !matches) return std::nullopt;
  if (hasher_->needsRehash(account->passwordHash)) {
    upgradeHash(name, account->passwordHash, password);
  }
  return account->level;
}

void AccountStore::upgradeHash(const QString& name, const QByteArray& old,
                               const QString& password) {
  const QByteArray hash = hasher_->hash(password);
  if (hash.isEmpty()) return;
  std::lock_guard lock(mutex_);
  const auto it = accounts_.find(name);
  // Another login of the account may have upgraded it meanwhile.
  if (it == accounts_.end() || it->passwordHash != old) return;
  it->passwordHash = hash;
  // The old hash still verifies: keep it rather than lose the account to a failed write.
  if (!save()) it->passwordHash = old;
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
  {
    std::lock_guard lock(mutex_);
    if (accounts_.contains(registration.name)) return RegisterOutcome::NameTaken;
  }
  const QByteArray hash = hasher_->hash(registration.password);
  if (hash.isEmpty()) return RegisterOutcome::StorageFailed;
  std::lock_guard lock(mutex_);
  // Checked again: another registration of the name may have finished while this one hashed.
  if (accounts_.contains(registration.name)) return RegisterOutcome::NameTaken;
  accounts_.insert(
      registration.name,
      Account{hash, level, registration.qq, registration.telephone, registration.address,
              QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
  if (!save()) {
    accounts_.remove(registration.name);
    return RegisterOutcome::StorageFailed;
  }
  return RegisterOutcome::Created;
}

bool AccountStore::ensureAccount(const QString& name, const QString& password,
                                 const QString& level) {
  const RegisterOutcome outcome = registerAccount({name, password, {}, {}, {}}, level);
  return outcome == RegisterOutcome::Created || outcome == RegisterOutcome::NameTaken;
}

qsizetype AccountStore::size() const {
  std::lock_guard lock(mutex_);
  return accounts_.size();
}

}  // namespace tarvelo::admin::server
