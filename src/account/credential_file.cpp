#include "account/credential_file.h"

#include "base/gbk.h"
#include "base/settings.h"
#include "net/message.h"
#include "platform/owner_only_file.h"

#include <QDir>
#include <QFile>

namespace tarvelo {
namespace {
constexpr char kLineBreak[] = "\r\n";
}  // namespace

CredentialFile::CredentialFile(const QString& programFolder, const Settings& settings)
    : path_(QDir(programFolder).filePath(QString::fromLatin1(kFileName))),
      cipher_(settings.text(setting::CipherKey).toLatin1()) {}

bool CredentialFile::exists() const {
  return QFile::exists(path_);
}

std::optional<Credentials> CredentialFile::read() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray text = cipher_.decipher(file.readAll());
  // As text: the bytes up to the first zero byte.
  const qsizetype zero = text.indexOf('\0');
  if (zero >= 0) text.truncate(zero);
  const QStringList pieces = SplitFields(text, kLineBreak);
  if (pieces.size() < 2) return std::nullopt;
  return Credentials{pieces[0], pieces[1]};
}

bool CredentialFile::write(const Credentials& credentials) const {
  const QByteArray text =
      EncodeGbk(credentials.account + QLatin1String(kLineBreak) + credentials.password).bytes;
  QString error;
  return ReplaceWithOwnerOnlyFile(path_, cipher_.encipher(text), error);
}

}  // namespace tarvelo
