/*
 * Pipes bytes through the admin program's "wire" commands and compares the results with the cipher
 * and frame functions of the library. RunWire starts the child, feeds its input, closes the
 * channel and collects the exit code and both outputs. The tests cover a full round trip, where
 * the key comes from, refused input, and the memory spent on a frame that declares a huge length.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "base/address_sanitizer.h"
#include "net/compressed_frame.h"
#include "net/data_cipher.h"

namespace {

struct Result {
  int exitCode;
  QByteArray out;
  QByteArray err;
};

// `addressSpaceLimit` (bytes, 0 for none) caps the child's virtual memory, so that a buffer
// reserved but never touched still fails.
Result RunWire(const QStringList& arguments, const QByteArray& input,
               rlim_t addressSpaceLimit = 0) {
  QProcess process;
  // Under AddressSanitizer only the resident memory below tells.
  if (addressSpaceLimit != 0 && !tarvelo::kAddressSanitizerBuild) {
    // The modifier runs in the child between fork and exec, so the limit does not touch the test
    // process.
    process.setChildProcessModifier([addressSpaceLimit] {
      const rlimit limit{addressSpaceLimit, addressSpaceLimit};
      setrlimit(RLIMIT_AS, &limit);
    });
  }
  process.start(QStringLiteral(TARVELO_ADMIN_PATH), QStringList{"wire"} + arguments);
  process.write(input);
  // Closing the channel is what gives the child its end of input.
  process.closeWriteChannel();
  process.waitForFinished(30000);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(WireCommand, RoundTripsThroughAllFourOperations) {
  // The last four bytes are not ASCII, so a text conversion along the way would show up in the
  // comparisons.
  const QByteArray message = "msbox***&&&^^^\xC4\xE3\xBA\xC3";
  const Result enciphered = RunWire({"encipher"}, message);
  ASSERT_EQ(enciphered.exitCode, 0) << enciphered.err.data();
  // No key is passed, so this literal has to be the one the command falls back on.
  EXPECT_EQ(enciphered.out, tarvelo::DataCipher("HOLMBRIDGEX7315").encipher(message));
  const Result wrapped = RunWire({"wrap"}, enciphered.out);
  const Result unwrapped = RunWire({"unwrap"}, wrapped.out);
  EXPECT_EQ(unwrapped.out, enciphered.out);
  const Result deciphered = RunWire({"decipher"}, unwrapped.out);
  EXPECT_EQ(deciphered.exitCode, 0);
  EXPECT_EQ(deciphered.out, message);
}

TEST(WireCommand, KeyComesFromTheOptionOrTheSettingsFile) {
  QTemporaryDir dir;
  const QString config = dir.filePath("client.ini");
  {
    // The block's end closes the file, and so flushes it, before the child reads it.
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[security]\nCipherKey=OTHERKEY12345\n");
  }
  const QByteArray expected = tarvelo::DataCipher("OTHERKEY12345").encipher("hello");
  EXPECT_EQ(RunWire({"encipher", "--key", "OTHERKEY12345"}, "hello").out, expected);
  EXPECT_EQ(RunWire({"encipher", "--config", config}, "hello").out, expected);
}

TEST(WireCommand, RejectedInputPrintsOneLineAndFails) {
  const QByteArray unit = tarvelo::DataCipher("HOLMBRIDGEX7315").encipher("hello");
  struct Case {
    QStringList arguments;
    QByteArray input;
  };
  // Empty and short input, a wrong key, bytes that are no frame, and a frame missing its last
  // three bytes.
  const Case cases[] = {
      {{"decipher"}, ""},
      {{"decipher"}, "12345"},
      {{"decipher", "--key", "WRONGKEY"}, unit},
      {{"unwrap"}, unit},
      {{"unwrap"}, tarvelo::WrapCompressedFrame(unit).chopped(3)},
      {{"wrap"}, ""},
  };
  for (const Case& c : cases) {
    const Result result = RunWire(c.arguments, c.input);
    EXPECT_EQ(result.exitCode, 1) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(result.out.isEmpty()) << c.arguments.join(' ').toStdString();
    // One line on the error output and nothing on standard output, so a pipe after the command
    // gets no partial result.
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.data();
  }
}

TEST(WireCommand, HugeDeclaredLengthCostsNoMemory) {
  // A frame declaring 0x3FFFFFFF inflated bytes (2 GiB of buffer if reserved up front) whose
  // stream holds a small message.
  QByteArray frame = tarvelo::WrapCompressedFrame(QByteArray(1000, 'x'));
  // Overwrites only the declared length, four little-endian bytes at offset 4; the compressed
  // stream still inflates to 1000 bytes.
  qToLittleEndian<int32_t>(0x3FFFFFFF, frame.data() + 4);
  // The cap is 1 GiB, half of what reserving the declared length would take, so such a reservation
  // fails.
  const Result result = RunWire({"unwrap"}, frame, 1024ull * 1024 * 1024);
  EXPECT_EQ(result.exitCode, 0) << result.err.data();
  EXPECT_EQ(result.out, QByteArray(1000, 'x'));
  // This gives the peak of the largest child waited for so far, earlier tests' children included.
  // Linux counts it in kilobytes, so the plain limit is 50 * 1024 = 51200.
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // AddressSanitizer's shadow memory and quarantine add tens of megabytes of their own.
  const long limitKilobytes = (tarvelo::kAddressSanitizerBuild ? 150 : 50) * 1024;
  EXPECT_LT(usage.ru_maxrss, limitKilobytes) << "peak resident kilobytes of a child";
}

}  // namespace
