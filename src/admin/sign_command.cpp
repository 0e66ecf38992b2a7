#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "admin/admin_command.h"
#include "app/update_signature.h"
#include "base/settings.h"

namespace tarvelo::admin {
namespace {

int Fail(const char* command, const QString& reason) {
  std::fprintf(stderr, "tarvelo-admin %s: %s\n", command, qPrintable(reason));
  return 1;
}

// Parses "COMMAND [options] ARGUMENT"; false when the arguments do not fit (usage printed).
bool ParseOneArgument(QCommandLineParser& parser, const char* command, const QStringList& arguments,
                      const QString& argumentName, const QString& description) {
  parser.addPositionalArgument(argumentName, description);
  parser.addHelpOption();
  parser.process(QStringList{QStringLiteral("tarvelo-admin %1").arg(command)} + arguments);
  if (parser.positionalArguments().size() == 1) return true;
  std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
  return false;
}

QString CheckText(SignatureCheck check) {
  switch (check) {
    case SignatureCheck::Authentic:
      return QStringLiteral("authentic");
    case SignatureCheck::Unsigned:
      return QStringLiteral("not signed");
    case SignatureCheck::Forged:
      return QStringLiteral("the signature does not match this key");
    case SignatureCheck::Unreadable:
      return QStringLiteral("cannot read the file");
    case SignatureCheck::NoPublicKey:
      return QStringLiteral("no valid public key (64 hex digits)");
  }
  return {};
}

}  // namespace

int RunKeygenCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Makes an Ed25519 key pair for signing program builds. The secret key (64 bytes) goes to a "
      "new file readable by its owner only; the public key is printed as hex for the client's "
      "security/UpdatePublicKey setting."));
  if (!ParseOneArgument(parser, "keygen", arguments, QStringLiteral("secret-key-file"),
                        QStringLiteral("the file to create (never overwritten)"))) {
    return 2;
  }
  const QByteArray path = QFile::encodeName(parser.positionalArguments().first());
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return Fail("keygen", QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path),
                                                       QString::fromLocal8Bit(strerror(errno))));
  const KeyPair keys = MakeSigningKeyPair();
  const bool written =
      ::write(fd, keys.secretKey.constData(), keys.secretKey.size()) == keys.secretKey.size();
  if (::close(fd) != 0 || !written) {
    ::unlink(path.constData());
    return Fail("keygen", QStringLiteral("cannot write the secret key"));
  }
  std::printf("%s\n", qPrintable(ToHex(keys.publicKey)));
  return 0;
}

int RunSignCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Appends an Ed25519 signature trailer to a program build, in place."));
  parser.addOption({QStringLiteral("key"), QStringLiteral("secret key file made by keygen"),
                    QStringLiteral("FILE")});
  if (!ParseOneArgument(parser, "sign", arguments, QStringLiteral("program"),
                        QStringLiteral("the build to sign"))) {
    return 2;
  }
  if (!parser.isSet(QStringLiteral("key")))
    return Fail("sign", QStringLiteral("--key FILE is required"));
  QFile keyFile(parser.value(QStringLiteral("key")));
  if (!keyFile.open(QIODevice::ReadOnly)) {
    return Fail("sign", QStringLiteral("%1: %2").arg(keyFile.fileName(), keyFile.errorString()));
  }
  const QByteArray secretKey = keyFile.read(kSecretKeySize + 1);
  if (secretKey.size() != kSecretKeySize) {
    return Fail("sign", QStringLiteral("%1 is not a secret key file").arg(keyFile.fileName()));
  }
  const QString program = parser.positionalArguments().first();
  const QString error = AppendProgramSignature(program, secretKey);
  if (!error.isEmpty()) return Fail("sign", QStringLiteral("%1: %2").arg(program, error));
  return 0;
}

int RunVerifyCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Checks the signature trailer of a program build, as the client does before an update."));
  parser.addOption({QStringLiteral("public-key"),
                    QStringLiteral("public key hex (default: the "
                                   "setting)"),
                    QStringLiteral("HEX")});
  parser.addOption(
      {QStringLiteral("config"), QStringLiteral("settings file"), QStringLiteral("FILE")});
  if (!ParseOneArgument(parser, "verify", arguments, QStringLiteral("program"),
                        QStringLiteral("the build to check"))) {
    return 2;
  }
  const QString publicKey =
      parser.isSet(QStringLiteral("public-key"))
          ? parser.value(QStringLiteral("public-key"))
          : Settings(parser.value(QStringLiteral("config"))).text(setting::UpdatePublicKey);
  const QString program = parser.positionalArguments().first();
  const SignatureCheck check = VerifyProgramSignature(program, QStringView(publicKey));
  if (check != SignatureCheck::Authentic) {
    return Fail("verify", QStringLiteral("%1: %2").arg(program, CheckText(check)));
  }
  std::printf("%s: %s\n", qPrintable(program), qPrintable(CheckText(check)));
  return 0;
}

}  // namespace tarvelo::admin
