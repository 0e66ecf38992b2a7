/*
 * Keeps one account and password on disk as GBK text, joined by a line break and enciphered with
 * the key from the settings. Reading takes the same steps backwards, so the key and the separator
 * must match those of the write.
 */
#include "account/credential_file.h"

#include "base/gbk.h"
#include "base/settings.h"
#include "base/small_file.h"
#include "net/message.h"
#include "platform/owner_only_file.h"

#include <QDir>
#include <QFile>

namespace tarvelo {
namespace {
// Shared by write() and read(); with another separator, files saved earlier would no longer split
// into two pieces.
constexpr char kLineBreak[] = "\r\n";
constexpr char kNotSavedText[] = "无法保存帐号和密码（%1）。\n下次登录时需要重新输入。";
}  // namespace

CredentialFile::CredentialFile(const QString& programFolder, const Settings& settings)
    : path_(QDir(programFolder).filePath(QString::fromLatin1(kFileName))),
      cipher_(settings.text(setting::CipherKey).toLatin1()) {}

bool CredentialFile::exists() const {
  return QFile::exists(path_);
}

std::optional<Credentials> CredentialFile::read() const {
  const std::optional<QByteArray> bytes = ReadSmallRegularFile(path_, kMaxBytes);
  if (!bytes) return std::nullopt;
  QByteArray text = cipher_.decipher(*bytes);
  // As text: the bytes up to the first zero byte.
  const qsizetype zero = text.indexOf('\0');
  if (zero >= 0) text.truncate(zero);
  const QStringList pieces = SplitFields(text, kLineBreak);
  // Pieces after the second are ignored: "A\r\nB\r\nC" gives account A and password B.
  if (pieces.size() < 2) return std::nullopt;
  return Credentials{pieces[0], pieces[1]};
}

CredentialWrite CredentialFile::write(const Credentials& credentials) const {
  const QByteArray text =
      EncodeGbk(credentials.account + QLatin1String(kLineBreak) + credentials.password).bytes;
  QString error;
  // The empty result has an empty failure text, which CredentialWrite counts as success.
  if (ReplaceWithOwnerOnlyFile(path_, cipher_.encipher(text), error)) return {};
  return {QString::fromUtf8(kNotSavedText).arg(error)};
}

}  // namespace tarvelo
