/*
 * Runs the admin program as a child process and checks its keygen, sign and verify commands by
 * exit code, printed text and the files they leave behind. The fixture gives each test a scratch
 * folder with a dummy program of 70000 bytes. A test calls keygen() first, since signing needs the
 * secret key file it writes and verifying needs the public key it prints. Signatures are checked
 * both through the command and through the library that reads them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "update/update_signature.h"

namespace {

struct Result {
  int exitCode;
  QByteArray out;
  QByteArray err;
};

// QProcess goes on buffering both output channels while it waits, so a talkative child does not
// block on a full pipe.
Result RunAdmin(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TARVELO_ADMIN_PATH), arguments);
  process.waitForFinished(30000);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class SignCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile program(program_);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QByteArray(70000, 'e'));
  }

  // Makes a key pair; returns the public key hex that keygen printed.
  QString keygen() {
    const Result result = RunAdmin({"keygen", secretKey_});
    EXPECT_EQ(result.exitCode, 0) << result.err.data();
    return QString::fromLatin1(result.out.trimmed());
  }

  // Declared before the two paths, whose initialisers call it; members are initialised in
  // declaration order.
  QTemporaryDir dir_;
  const QString secretKey_ = dir_.filePath("update.key");
  const QString program_ = dir_.filePath("Tarvelo.exe");
};

TEST_F(SignCommandTest, KeygenWritesAPrivateKeyFileAndPrintsThePublicKey) {
  const QString publicKey = keygen();
  EXPECT_TRUE(tarvelo::PublicKeyFromHex(publicKey)) << publicKey.toStdString();
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(secretKey_).constData(), &info), 0);
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, tarvelo::kSecretKeySize);

  // The same path again: the command must refuse, and the size checked afterwards shows that the
  // file was not truncated on the way to refusing.
  const Result again = RunAdmin({"keygen", secretKey_});
  EXPECT_EQ(again.exitCode, 1) << "an existing key file is never overwritten";
  EXPECT_EQ(QFileInfo(secretKey_).size(), tarvelo::kSecretKeySize);
}

TEST_F(SignCommandTest, SignedBuildsVerifyAndTheClientAcceptsThem) {
  const QString publicKey = keygen();
  const Result sign = RunAdmin({"sign", "--key", secretKey_, program_});
  ASSERT_EQ(sign.exitCode, 0) << sign.err.data();
  // The signature is a trailer appended to the program file itself, so the file grows by exactly
  // that much.
  EXPECT_EQ(QFileInfo(program_).size(), 70000 + tarvelo::kSignatureTrailerSize);
  EXPECT_EQ(tarvelo::VerifyProgramSignature(program_, QStringView(publicKey)),
            tarvelo::SignatureCheck::Authentic);

  const Result verify = RunAdmin({"verify", "--public-key", publicKey, program_});
  EXPECT_EQ(verify.exitCode, 0) << verify.err.data();

  // The key can also come from the client's settings file.
  const QString config = dir_.filePath("client.ini");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[security]\nUpdatePublicKey=" + publicKey.toLatin1() + "\n");
  // Closing flushes the text to disk before the child process reads it.
  file.close();
  EXPECT_EQ(RunAdmin({"verify", "--config", config, program_}).exitCode, 0);

  // The trailer left by the first signing is what the second one has to notice.
  const Result twice = RunAdmin({"sign", "--key", secretKey_, program_});
  EXPECT_EQ(twice.exitCode, 1);
  EXPECT_TRUE(twice.err.contains("already signed")) << twice.err.data();
}

TEST_F(SignCommandTest, RefusalsExplainThemselves) {
  const QString publicKey = keygen();
  const QString unsignedCopy = dir_.filePath("unsigned.exe");
  // Copied before the signing below, so this one stays unsigned at 70000 bytes while program_ gets
  // its trailer.
  ASSERT_TRUE(QFile::copy(program_, unsignedCopy));
  ASSERT_EQ(RunAdmin({"sign", "--key", secretKey_, program_}).exitCode, 0);
  const QString shortKey = dir_.filePath("short.key");
  QFile file(shortKey);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("too short");
  file.close();

  struct Case {
    QStringList arguments;
    const char* reason;
  };
  const Case cases[] = {
      {{"verify", "--public-key", publicKey, unsignedCopy}, "not signed"},
      {{"verify", "--public-key", QString(64, '0'), program_}, "does not match"},
      {{"verify", "--public-key", "abc", program_}, "no valid public key"},
      {{"verify", "--public-key", publicKey, dir_.filePath("missing")}, "cannot read"},
      {{"sign", "--key", shortKey, unsignedCopy}, "not a secret key file"},
      {{"sign", unsignedCopy}, "--key FILE is required"},
  };
  // The reason is matched as a part of the error output, so the wording around it may change.
  for (const Case& c : cases) {
    const Result result = RunAdmin(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(result.err.contains(c.reason)) << result.err.data();
  }
  // Two of the cases name this copy in a sign command, one with a bad key file and one with no
  // key.
  EXPECT_EQ(QFileInfo(unsignedCopy).size(), 70000) << "a refused signing leaves the file alone";
}

}  // namespace
