/*
 * Checks that the Jet header code reads the version and password from the first page of fixture
 * databases, and that it writes passwords back in the stored form. FirstPage supplies the page;
 * tests that alter it work on their own copy in memory, so the fixture files stay unchanged.
 * Reading, writing and mask toggling are also checked against each other: what is written must be
 * read back, and two toggles must restore the page.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "jet/jet_header.h"

#include "../fixtures/mdb_fixture.h"

namespace {

using tarvelo::JetHeader;
using tarvelo::ReadJetHeader;
using tarvelo::WriteJetPassword;

// Gives an empty array when the fixture cannot be opened and a short one when the file is smaller
// than a page, so a test that needs a full page has to check the size.
QByteArray FirstPage(const char* fixture) {
  QFile file(MdbFixture(fixture));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(tarvelo::kJet4PageSize);
}

struct FixtureCase {
  const char* file;
  int version;
  const char16_t* password;
};

TEST(JetHeader, ReadsVersionAndPasswordOfAccessFiles) {
  const FixtureCase cases[] = {
      {"jet4-2000-password.mdb", 4, u"password"},
      {"jet4-2003-password.mdb", 4, u"password"},
      {"jet4-2003-nopassword.mdb", 4, u""},
      {"jet4-2003-types.mdb", 4, u""},
      {"jet4-2003-unicode.mdb", 4, u""},
      {"jet4-2003-memo.mdb", 4, u""},
      {"jet3-1997-types.mdb", 3, u""},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray page = FirstPage(c.file);
    // A failed ASSERT leaves the whole test, so the fixtures after this one are not tried.
    ASSERT_FALSE(page.isEmpty());
    const std::optional<JetHeader> header = ReadJetHeader(page);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->version, c.version);
    EXPECT_EQ(header->password, QString::fromUtf16(c.password));
  }
}

TEST(JetHeader, RefusesWhatIsNotAJetHeader) {
  const QByteArray jet4 = FirstPage("jet4-2003-password.mdb");
  ASSERT_EQ(jet4.size(), tarvelo::kJet4PageSize);
  QByteArray ace = jet4;
  // The new name is 15 characters and a zero byte, the same 16 bytes it replaces, so the version
  // byte stays at 4 + 16 = 0x14.
  ace.replace(4, 16, QByteArray("Standard ACE DB\0", 16));
  ace[0x14] = 2;
  QByteArray laterVersion = jet4;
  laterVersion[0x14] = 2;
  QByteArray notHeaderPage = jet4;
  notHeaderPage[0] = 1;
  const std::pair<const char*, QByteArray> cases[] = {
      {"empty", QByteArray()},
      {"cut short inside the masked region", jet4.left(0x90)},
      {"ACE file", ace},
      {"later version number", laterVersion},
      {"not page type 0", notHeaderPage},
      {"text file", QByteArray(4096, 'x')},
  };
  for (const auto& [name, page] : cases) {
    EXPECT_FALSE(ReadJetHeader(page).has_value()) << name;
  }
}

// Writing the stored password again must reproduce the engine's bytes exactly, which pins down
// both the RC4 mask and the date-bound password mask.
TEST(JetHeader, WritesThePasswordAsTheEngineDoes) {
  for (const auto& [file, password] : {std::pair{"jet4-2003-password.mdb", "password"},
                                       std::pair{"jet4-2000-password.mdb", "password"},
                                       std::pair{"jet4-2003-nopassword.mdb", ""}}) {
    SCOPED_TRACE(file);
    const QByteArray original = FirstPage(file);
    ASSERT_EQ(original.size(), tarvelo::kJet4PageSize);
    QByteArray page = original;
    ASSERT_TRUE(WriteJetPassword(page, QString::fromLatin1(password)));
    EXPECT_EQ(page, original);
  }
}

TEST(JetHeader, PasswordRoundTrips) {
  const QString passwords[] = {
      QStringLiteral("438260195qbtwx"), QStringLiteral("价格库密码"),
      QStringLiteral("12345678901234567890"),  // the longest allowed
      QString(),                               // clears a password
  };
  for (const QString& password : passwords) {
    // Each round starts from the fixture's own page, so no result depends on the password written
    // before it.
    QByteArray page = FirstPage("jet4-2003-password.mdb");
    ASSERT_TRUE(WriteJetPassword(page, password));
    const std::optional<JetHeader> header = ReadJetHeader(page);
    ASSERT_TRUE(header.has_value());
    // QString compares null and empty as equal, so the cleared password matches whichever of the
    // two is read.
    EXPECT_EQ(header->password, password);
    EXPECT_EQ(page.size(), tarvelo::kJet4PageSize);
  }
}

TEST(JetHeader, RefusesPasswordsItCannotStore) {
  const QByteArray original = FirstPage("jet4-2003-nopassword.mdb");
  // The first password is one character over the 20 that PasswordRoundTrips stores. The second has
  // only four characters, so it is the leading zero character that gets it refused.
  const std::pair<QString, QByteArray> cases[] = {
      {QStringLiteral("123456789012345678901"), original},  // 21 characters
      {QString(QChar(u'\0')) + "abc", original},
      {QStringLiteral("password"), FirstPage("jet3-1997-types.mdb")},  // only Jet 4 is written
  };
  for (const auto& [password, before] : cases) {
    QByteArray page = before;
    EXPECT_FALSE(WriteJetPassword(page, password)) << password.toStdString();
    // A refusal must leave the page untouched, byte for byte.
    EXPECT_EQ(page, before);
  }
}

TEST(JetHeader, MaskToggleIsItsOwnInverse) {
  const QByteArray original = FirstPage("jet4-2003-nopassword.mdb");
  QByteArray page = original;
  ASSERT_TRUE(tarvelo::ToggleJetHeaderMask(page));
  // A toggle that changed nothing would also pass the inverse check below, so the page must first
  // be seen to differ.
  EXPECT_NE(page, original);
  // The unmasked region shows the default sort order 0x0409 at 0x6E.
  EXPECT_EQ(page.mid(0x6E, 4), QByteArray("\x09\x04\x00\x00", 4));
  ASSERT_TRUE(tarvelo::ToggleJetHeaderMask(page));
  EXPECT_EQ(page, original);
}

}  // namespace
