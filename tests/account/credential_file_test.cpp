/*
 * Checks the saved login against real files in a temporary folder, from both sides: what write()
 * leaves on disk is compared with bytes enciphered here, and bytes enciphered or damaged here are
 * put in place for read(). The fixture's file() makes a new CredentialFile at each call, so a
 * value read back has come through the disk and not from memory. The later tests cover input that
 * must give nothing and writes that must fail without harm to the old file.
 */
#include "account/credential_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "../base/pipe_watch.h"
#include "../platform/file_size_limit.h"
#include "base/gbk.h"
#include "base/settings.h"
#include "net/data_cipher.h"

namespace tarvelo {
namespace {

constexpr char kTestKey[] = "QA7K2M9PX4RT815";

// A credential file in a folder of its own, under a key other than the default one.
class CredentialFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The tests encipher their own bytes with DataCipher(kTestKey), so the setting must hold the
    // same key or nothing would match.
    settings_.setText(setting::CipherKey, QString::fromLatin1(kTestKey));
  }

  CredentialFile file() const { return CredentialFile(folder_.path(), settings_); }
  QString path() const { return folder_.filePath(QStringLiteral("vemtudat.dat")); }

  void putBytes(const QByteArray& bytes, int mode = 0644) const {
    QFile out(path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    // The mode is set explicitly because the umask affects a new file and an existing one keeps
    // its old mode when truncated.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), mode), 0);
  }

  int mode() const {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    // Drops the file type bits, so 0100600 of a regular file compares as 0600.
    return static_cast<int>(status.st_mode & 07777);
  }

  QTemporaryDir folder_;
  // The settings have a folder of their own so that tests can list folder_ and expect no other
  // names. It is declared before settings_, whose initializer uses it.
  QTemporaryDir settingsFolder_;
  Settings settings_{settingsFolder_.filePath(QStringLiteral("tarvelo.ini"))};
};

TEST_F(CredentialFileTest, WritesTheEncipheredAccountAndPasswordAndReadsThemBack) {
  const Credentials written{QStringLiteral("张三"), QStringLiteral("p@ss 密码")};
  ASSERT_TRUE(file().write(written));

  EXPECT_EQ(file().path(), path());
  QFile in(path());
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray plain = EncodeGbk(QStringLiteral("张三\r\np@ss 密码")).bytes;
  EXPECT_EQ(in.readAll(), DataCipher(kTestKey).encipher(plain))
      << "the same bytes as every other client writes, under the cipher key setting";

  const std::optional<Credentials> read = file().read();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->account, written.account);
  EXPECT_EQ(read->password, written.password);
}

TEST_F(CredentialFileTest, OnlyTheOwnerMayReadItWhateverWasThereBefore) {
  struct Case {
    const char* name;
    bool existedBefore;
  };
  for (const Case& c : {Case{"new file", false}, Case{"over a file of mode 0644", true}}) {
    SCOPED_TRACE(c.name);
    QFile::remove(path());
    if (c.existedBefore) putBytes("old content");

    ASSERT_TRUE(file().write({QStringLiteral("demo"), QStringLiteral("secret")}));
    // In the second case the file had mode 0644 before; a write that merely truncated it would
    // leave that mode and fail here.
    EXPECT_EQ(mode(), 0600);
    ASSERT_TRUE(file().read().has_value());
    EXPECT_EQ(file().read()->password, QStringLiteral("secret"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"vemtudat.dat"})
        << "no temporary file is left beside it";
  }
}

TEST_F(CredentialFileTest, ReadsTheFirstTwoPiecesOfTheText) {
  struct Case {
    const char* name;
    QByteArray plain;
    const char* account;  // nullptr: nothing is read
    const char* password;
  };
  // A trailing empty piece does not count: "demo\r\n\r\n" still has two pieces, "demo" and "",
  // while "demo\r\n" has only one and gives nothing. The zero-byte text needs its length of 13
  // spelled out, since QByteArray would otherwise stop at the zero; read() sees just "demo" in it,
  // again one piece.
  const Case cases[] = {
      {"more than two pieces", "demo\r\nsecret\r\nextra", "demo", "secret"},
      {"empty account", "\r\nsecret", "", "secret"},
      {"empty password", "demo\r\n\r\n", "demo", ""},
      {"password left out", "demo\r\n", nullptr, nullptr},
      {"no line break", "demo", nullptr, nullptr},
      {"text ends at a zero byte", QByteArray("demo\0\r\nsecret", 13), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putBytes(DataCipher(kTestKey).encipher(c.plain));
    const std::optional<Credentials> read = file().read();
    ASSERT_EQ(read.has_value(), c.account != nullptr);
    if (!read) continue;
    EXPECT_EQ(read->account, QString::fromUtf8(c.account));
    EXPECT_EQ(read->password, QString::fromUtf8(c.password));
  }
}

TEST_F(CredentialFileTest, AMissingOrUndecodableFileGivesNothing) {
  EXPECT_FALSE(file().exists());
  EXPECT_FALSE(file().read().has_value());

  const QByteArray plain = "demo\r\nsecret";
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // Each of these exists but cannot be read, so exists() alone does not promise credentials. The
  // last two start from valid text: one is enciphered under a different key, the other keeps only
  // the first 8 enciphered bytes.
  const Case cases[] = {
      {"empty", {}},
      {"not a whole block", "garbage-bytes"},
      {"blocks of garbage", QByteArray(32, '\x5a')},
      {"another key", DataCipher("HOLMBRIDGEX7315").encipher(plain)},
      {"cut short", DataCipher(kTestKey).encipher(plain).first(8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putBytes(c.bytes);
    EXPECT_TRUE(file().exists());
    EXPECT_FALSE(file().read().has_value());
  }
}

TEST_F(CredentialFileTest, APipeOrAHugeFileIsNotRead) {
  {
    SCOPED_TRACE("over the limit");
    // Well formed, but with a password longer than any file of ours holds.
    putBytes(
        DataCipher(kTestKey).encipher("demo\r\n" + QByteArray(CredentialFile::kMaxBytes, 'x')));
    EXPECT_FALSE(file().read().has_value());
    // The same layout with 1006 plain bytes is accepted, which shows that the size, and not a long
    // password as such, was refused above.
    putBytes(DataCipher(kTestKey).encipher("demo\r\n" + QByteArray(1000, 'x')));
    EXPECT_TRUE(file().read().has_value()) << "a file up to the limit is read";
  }
  {
    SCOPED_TRACE("pipe");
    // The regular file has to go first, since a pipe cannot be made under a name that is taken.
    ASSERT_TRUE(QFile::remove(path()));
    testing::PipeWatch pipe(path());
    ASSERT_TRUE(pipe.made());
    EXPECT_TRUE(file().exists());
    EXPECT_FALSE(file().read().has_value());
    EXPECT_FALSE(pipe.freedAReader()) << "the login window waited on the pipe";
  }
}

// Whoever runs the test (root ignores permissions), the old file stays and the user learns which
// file and why.
TEST_F(CredentialFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  // Nothing can be created below a regular file, even by root, so this path fails as a program
  // folder for every user.
  const QString notAFolder = folder_.filePath(QStringLiteral("file"));
  {
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  putBytes("old content", 0600);
  // The 5000 characters make the new content far larger than the limit of 64 in the full disk
  // case, so that write cannot complete.
  const Credentials credentials{QStringLiteral("demo"), QString(5000, u'x')};
  const struct {
    const char* what;
    QString programFolder;
    std::function<CredentialWrite(const CredentialFile&)> write;
  } cases[] = {
      {"full disk", folder_.path(),
       [&](const CredentialFile& file) {
         const testing::FileSizeLimit full(64);
         return file.write(credentials);
       }},
      {"program folder that is a file", notAFolder,
       [&](const CredentialFile& file) { return file.write(credentials); }},
      {"program folder nobody may write", QStringLiteral("/proc"),
       [&](const CredentialFile& file) { return file.write(credentials); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CredentialFile file(c.programFolder, settings_);
    const CredentialWrite written = c.write(file);
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.failure.startsWith(QStringLiteral("无法保存帐号和密码")));
    EXPECT_TRUE(written.failure.contains(QDir(c.programFolder).path()))
        << written.failure.toStdString();
  }
  // Only the full disk case aimed at this file. It must hold its old bytes, and the listing must
  // show just the two files made above: a third name would be a leftover of the failed write.
  QFile old(path());
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old content");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), (QStringList{"file", "vemtudat.dat"}));
}

}  // namespace
}  // namespace tarvelo
