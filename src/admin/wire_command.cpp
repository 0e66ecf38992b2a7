/*
 * Runs one cipher or framing step over the whole of stdin and writes the resulting bytes to
 * stdout, so that steps can be joined by pipes. The input is read to its end before the operation
 * is chosen, and output is written only once the step has succeeded. Reasons go to stderr, which
 * keeps them out of the binary output.
 */
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

#include "admin/admin_command.h"
#include "base/settings.h"
#include "net/compressed_frame.h"
#include "net/data_cipher.h"

namespace tarvelo::admin {
namespace {

// Reads until end of input, so at a terminal it waits for the user to close it. `QFile` leaves a
// handle it was given open when it is destroyed.
QByteArray ReadStandardInput() {
  QFile in;
  in.open(stdin, QIODevice::ReadOnly);
  return in.readAll();
}

void WriteStandardOutput(const QByteArray& bytes) {
  QFile out;
  out.open(stdout, QIODevice::WriteOnly);
  out.write(bytes);
}

int Fail(const char* operation, const QString& reason) {
  std::fprintf(stderr, "tarvelo-admin wire %s: %s\n", operation, qPrintable(reason));
  return 1;
}

// Finds the reason from the input size alone, so it is meaningful only after `decipher` has
// failed. With 8-byte blocks, 12 bytes leave a remainder of 4 and are reported as a broken size;
// 16 bytes are whole blocks, which leaves the length prefix as the cause.
QString DecipherFailure(qsizetype size) {
  if (size == 0) return QStringLiteral("the input is empty");
  if (size % DataCipher::kBlockSize != 0) {
    return QStringLiteral("%1 bytes is not a whole number of 8-byte blocks").arg(size);
  }
  return QStringLiteral(
             "the length prefix does not fit a unit of %1 bytes (wrong key or damaged "
             "input)")
      .arg(size);
}

}  // namespace

int RunWireCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("DataCipher and CompressedFrame, stdin to stdout"));
  parser.addPositionalArgument(QStringLiteral("operation"),
                               QStringLiteral("encipher, decipher, wrap or unwrap"));
  parser.addOption({QStringLiteral("key"), QStringLiteral("cipher key text (default: the setting)"),
                    QStringLiteral("TEXT")});
  parser.addOption(
      {QStringLiteral("config"), QStringLiteral("settings file"), QStringLiteral("FILE")});
  parser.addHelpOption();
  parser.process(QStringList{QStringLiteral("tarvelo-admin wire")} + arguments);
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 1) {
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return 2;
  }
  const QString operation = positional.first();
  // Latin-1, as the client converts the same setting for its own links: another encoding would
  // give different key bytes for any non-ASCII character.
  const QByteArray key =
      parser.isSet(QStringLiteral("key"))
          ? parser.value(QStringLiteral("key")).toLatin1()
          : Settings(parser.value(QStringLiteral("config"))).text(setting::CipherKey).toLatin1();
  const DataCipher cipher(key);
  const QByteArray input = ReadStandardInput();

  if (operation == QLatin1String("encipher")) {
    WriteStandardOutput(cipher.encipher(input));
  } else if (operation == QLatin1String("decipher")) {
    const QByteArray plain = cipher.decipher(input);
    // An empty result stands for failure, as it does for `unwrap` below.
    if (plain.isEmpty()) return Fail("decipher", DecipherFailure(input.size()));
    WriteStandardOutput(plain);
  } else if (operation == QLatin1String("wrap")) {
    // Refused because `unwrap` takes empty content for a damaged frame, so an empty one could not
    // make the way back.
    if (input.isEmpty()) return Fail("wrap", QStringLiteral("the input is empty"));
    WriteStandardOutput(WrapCompressedFrame(input));
  } else if (operation == QLatin1String("unwrap")) {
    const QByteArray content = UnwrapCompressedFrame(input);
    if (content.isEmpty()) {
      return Fail("unwrap", QStringLiteral("not a valid CompressedFrame (short or wrong header, "
                                           "corrupt or unfinished stream, or content larger than "
                                           "twice the declared length)"));
    }
    WriteStandardOutput(content);
  } else {
    // A wrong operation name is a usage error like a wrong argument count, hence 2 and not the 1
    // of `Fail`.
    std::fprintf(stderr, "tarvelo-admin wire: unknown operation '%s'\n", qPrintable(operation));
    return 2;
  }
  return 0;
}

}  // namespace tarvelo::admin
