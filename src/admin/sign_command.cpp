/*
 * Makes signing keys, signs a program build and checks such a signature, one command each. Each
 * command fills its own parser with its description and options, then lets `ParseOneArgument` add
 * the single positional argument and parse. Results go to stdout and reasons to stderr. A wrong
 * number of arguments ends with status 2, a failure in the work itself with 1.
 */
#include <QCommandLineParser>

#include <cstdio>

#include "admin/admin_command.h"
#include "admin/secret_key_file.h"
#include "base/settings.h"
#include "platform/owner_only_file.h"
#include "update/update_signature.h"

namespace tarvelo::admin {
namespace {

// Returns the exit status, so that a caller can print the reason and leave in one statement.
int Fail(const char* command, const QString& reason) {
  std::fprintf(stderr, "tarvelo-admin %s: %s\n", command, qPrintable(reason));
  return 1;
}

// Parses "COMMAND [options] ARGUMENT"; false when the arguments do not fit (usage printed).
bool ParseOneArgument(QCommandLineParser& parser, const char* command, const QStringList& arguments,
                      const QString& argumentName, const QString& description) {
  // The caller's own options must be in the parser before this call, since parsing happens here:
  // one added later would be rejected as unknown. A bad option or --help ends the program inside
  // `process`; only a wrong argument count comes back as false.
  parser.addPositionalArgument(argumentName, description);
  parser.addHelpOption();
  parser.process(QStringList{QStringLiteral("tarvelo-admin %1").arg(command)} + arguments);
  if (parser.positionalArguments().size() == 1) return true;
  std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
  return false;
}

QString CheckText(SignatureCheck check) {
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when `SignatureCheck` grows.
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
  // Reached only by a value outside the enumerators above.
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
  // The pair is made only after the arguments fit, and it exists nowhere but in memory until the
  // file below is written.
  const KeyPair keys = MakeSigningKeyPair();
  QString error;
  // The secret key is stored before the public one is printed: a public key on stdout therefore
  // has its secret half on disk. With the order turned round, a failed write would leave a printed
  // key that nobody can sign with.
  if (!CreateOwnerOnlyFile(parser.positionalArguments().first(), keys.secretKey, error)) {
    return Fail("keygen", error);
  }
  // Only the hex digits and a line break go to stdout, so the output can be captured straight into
  // a setting.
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
  // `QCommandLineParser` has no notion of a required option, so its absence is caught by hand.
  // This counts as a failure with status 1, without the usage text.
  if (!parser.isSet(QStringLiteral("key")))
    return Fail("sign", QStringLiteral("--key FILE is required"));
  QString error;
  // The two helpers report differently: this one returns nothing and fills `error`, while
  // `AppendProgramSignature` returns the reason itself, with an empty text meaning success.
  const std::optional<QByteArray> secretKey =
      ReadSecretKeyFile(parser.value(QStringLiteral("key")), error);
  if (!secretKey) return Fail("sign", error);
  const QString program = parser.positionalArguments().first();
  error = AppendProgramSignature(program, *secretKey);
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
  // The settings are read only when --public-key is absent, so --config has no effect beside it.
  // Without --config, `Settings` receives an empty path.
  const QString publicKey =
      parser.isSet(QStringLiteral("public-key"))
          ? parser.value(QStringLiteral("public-key"))
          : Settings(parser.value(QStringLiteral("config"))).text(setting::UpdatePublicKey);
  const QString program = parser.positionalArguments().first();
  const SignatureCheck check = VerifyProgramSignature(program, QStringView(publicKey));
  // Every outcome but `Authentic`, an unsigned build included, ends with status 1 and its reason
  // on stderr, so a script can go by the exit status alone.
  if (check != SignatureCheck::Authentic) {
    return Fail("verify", QStringLiteral("%1: %2").arg(program, CheckText(check)));
  }
  std::printf("%s: %s\n", qPrintable(program), qPrintable(CheckText(check)));
  return 0;
}

}  // namespace tarvelo::admin
