/*
 * Checks signing a program file and verifying it again. AppendProgramSignature adds a fixed-size
 * trailer ending in TVSIGN01 to the file itself, and VerifyProgramSignature reports whether
 * program bytes, trailer and public key agree, with separate results for unsigned, forged and
 * unreadable files. Every test gets its own temporary folder and key pair from the fixture.
 */
#include "update/update_signature.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tarvelo {
namespace {

class UpdateSignatureTest : public ::testing::Test {
 protected:
  // WriteOnly truncates, so one name can serve case after case without older bytes remaining. The
  // file is closed on return, so the bytes are written out before the path is used.
  QString write(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  const KeyPair keys_ = MakeSigningKeyPair();
  // Larger than one read chunk, so that the signature covers more than the first one.
  const QByteArray program_ = QByteArray(200000, 'p') +
                              "\x7f"
                              "ELF tail";
};

TEST_F(UpdateSignatureTest, ASignedBuildIsTheProgramPlusTheTrailer) {
  const QString path = write("build", program_);
  // An empty string means success; a failure comes back as its message, as in the second signing
  // below.
  ASSERT_EQ(AppendProgramSignature(path, keys_.secretKey), QString());
  const QByteArray signedBytes = read(path);
  ASSERT_EQ(signedBytes.size(), program_.size() + kSignatureTrailerSize);
  EXPECT_TRUE(signedBytes.startsWith(program_));
  EXPECT_TRUE(signedBytes.endsWith("TVSIGN01"));
  EXPECT_EQ(VerifyProgramSignature(path, keys_.publicKey), SignatureCheck::Authentic);
  EXPECT_EQ(VerifyProgramSignature(path, QStringView(ToHex(keys_.publicKey))),
            SignatureCheck::Authentic);
  EXPECT_EQ(AppendProgramSignature(path, keys_.secretKey), "the file is already signed");
}

TEST_F(UpdateSignatureTest, OnlyTheRightKeyOverTheSameBytesIsAuthentic) {
  const QString signedPath = write("build", program_);
  ASSERT_EQ(AppendProgramSignature(signedPath, keys_.secretKey), QString());
  const QByteArray signedBytes = read(signedPath);

  QByteArray flippedProgramByte = signedBytes;
  // Offset 150000 falls in the run of 200000 'p' bytes, so 'q' is sure to be a change.
  flippedProgramByte[150000] = 'q';
  QByteArray flippedSignatureByte = signedBytes;
  // The trailer starts at program_.size(), so this alters its fourth byte and leaves the magic at
  // the end whole. XOR with 1 changes the byte whatever its value.
  flippedSignatureByte[program_.size() + 3] ^= 1;
  const QByteArray otherKey = MakeSigningKeyPair().publicKey;

  struct Case {
    const char* name;
    QByteArray bytes;
    QByteArray publicKey;
    SignatureCheck expected;
  };
  // Unsigned means that no complete trailer ends the file: chopped(1) breaks the magic, and the
  // magic alone is too short. With a whole trailer in place, a mismatch is Forged. The added "x"
  // counts as a program byte, so the signature no longer fits.
  const Case cases[] = {
      {"unsigned", program_, keys_.publicKey, SignatureCheck::Unsigned},
      {"empty", {}, keys_.publicKey, SignatureCheck::Unsigned},
      {"trailer cut short", signedBytes.chopped(1), keys_.publicKey, SignatureCheck::Unsigned},
      {"only the magic", "TVSIGN01", keys_.publicKey, SignatureCheck::Unsigned},
      {"a changed program byte", flippedProgramByte, keys_.publicKey, SignatureCheck::Forged},
      {"a changed signature byte", flippedSignatureByte, keys_.publicKey, SignatureCheck::Forged},
      {"bytes added before the trailer", program_ + "x" + signedBytes.right(kSignatureTrailerSize),
       keys_.publicKey, SignatureCheck::Forged},
      {"another key", signedBytes, otherKey, SignatureCheck::Forged},
      {"no key configured", signedBytes, {}, SignatureCheck::NoPublicKey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VerifyProgramSignature(write("candidate", c.bytes), c.publicKey), c.expected)
        << c.name;
  }
  EXPECT_EQ(VerifyProgramSignature(dir_.filePath("missing"), keys_.publicKey),
            SignatureCheck::Unreadable);
}

TEST_F(UpdateSignatureTest, PublicKeyHexMustBeExactly32Bytes) {
  const QString hex = ToHex(keys_.publicKey);
  EXPECT_EQ(PublicKeyFromHex(hex), keys_.publicKey);
  EXPECT_EQ(PublicKeyFromHex(hex.toUpper()), keys_.publicKey);
  EXPECT_EQ(PublicKeyFromHex(QStringLiteral("  %1\n").arg(hex)), keys_.publicKey);
  // In turn: no digits, 62 digits for 31 bytes, 66 digits for 33 bytes, and 64 characters of which
  // the last is not a hex digit.
  for (const QString& bad : {QString(), hex.chopped(2), hex + "00", hex.chopped(1) + "g"}) {
    EXPECT_FALSE(PublicKeyFromHex(bad)) << bad.toStdString();
  }
}

}  // namespace
}  // namespace tarvelo
