// Damaged price database files, made from a file the publisher writes and from a file Access
// wrote: each must open whole or fail with a reason; none may crash the program or read as fewer
// rows than the file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <random>

#include "../fixtures/mdb_fixture.h"
#include "admin/pricedb_build.h"
#include "catalogue/price_db_connection.h"
#include "jet/jet_header.h"

namespace {

using tarvelo::kJet4PageSize;
using tarvelo::PriceDbConnection;
using tarvelo::PriceDbOpenFailure;

constexpr char kPassword[] = "438260195qbtwx";
constexpr char kPageTypeData = 0x01;
constexpr char kPageTypeTableDefinition = 0x02;
constexpr qsizetype kUsageMapPointer = 0x37;  // in a Jet 4 table definition page
constexpr qsizetype kOwnerPointer = 4;        // in a data page: its table definition page
constexpr qsizetype kCatalogueTablePage = 2;

struct Source {
  const char* name;
  QByteArray bytes;
  QString password;
  quint32 tableDefinition;  // of a user table with rows
};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo price list as the publisher writes it.
Source PublishedSource(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("published.mdb"));
  const auto failure = tarvelo::admin::BuildPriceDb(
      QStringLiteral(TARVELO_SOURCE_DIR "/data/demo-catalogue"), path, kPassword);
  EXPECT_EQ(failure, std::nullopt);
  return {"written by the publisher", ReadAll(path), kPassword, 9};  // vemtudat
}

Source AccessSource() {
  return {"written by Access", ReadAll(MdbFixture("jet4-2003-types.mdb")), QString(),
          24};  // Table1
}

qsizetype PageCount(const QByteArray& file) {
  return file.size() / kJet4PageSize;
}

char PageType(const QByteArray& file, qsizetype page) {
  return file[page * kJet4PageSize];
}

// The table definition pages of user tables: every one but the catalogue's own.
QList<qsizetype> UserTableDefinitions(const QByteArray& file) {
  QList<qsizetype> pages;
  for (qsizetype page = kCatalogueTablePage + 1; page < PageCount(file); ++page) {
    if (PageType(file, page) == kPageTypeTableDefinition) pages.append(page);
  }
  return pages;
}

// A data page that holds rows of the table defined on `definition`.
qsizetype DataPageOf(const QByteArray& file, quint32 definition) {
  for (qsizetype page = 1; page < PageCount(file); ++page) {
    const quint32 owner =
        qFromLittleEndian<quint32>(file.constData() + page * kJet4PageSize + kOwnerPointer);
    if (PageType(file, page) == kPageTypeData && owner == definition) return page;
  }
  return -1;
}

PriceDbOpenFailure OpenBytes(const QTemporaryDir& folder, const QByteArray& bytes,
                             const QString& password, QString* message = nullptr) {
  const QString path = folder.filePath(QStringLiteral("damaged.mdb"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return PriceDbOpenFailure::kMissing;
  file.write(bytes);
  file.close();
  PriceDbConnection connection;
  const tarvelo::PriceDbOpenResult result = connection.OpenConnection(path, password);
  if (message) *message = result.message;
  EXPECT_EQ(connection.isOpen(), static_cast<bool>(result));
  return result.failure;
}

TEST(PriceDbDamagedFile, KnownDamagesFailWithAReason) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Damage {
    const char* name;
    std::function<void(QByteArray&, const Source&)> apply;
  };
  const Damage damages[] = {
      {"bad usage-map row pointer",
       [](QByteArray& file, const Source&) {
         for (qsizetype page : UserTableDefinitions(file)) {
           file[page * kJet4PageSize + kUsageMapPointer] = '\xFF';
         }
       }},
      {"cut at 24,576 bytes", [](QByteArray& file, const Source&) { file.truncate(24576); }},
      {"zeroed data page",
       [](QByteArray& file, const Source& source) {
         const qsizetype page = DataPageOf(file, source.tableDefinition);
         ASSERT_GT(page, 0);
         file.replace(page * kJet4PageSize, kJet4PageSize, QByteArray(kJet4PageSize, '\0'));
       }},
  };
  for (const Source& source : {PublishedSource(folder), AccessSource()}) {
    ASSERT_FALSE(source.bytes.isEmpty());
    ASSERT_EQ(OpenBytes(folder, source.bytes, source.password), PriceDbOpenFailure::kNone);
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(source.name) + ", " + damage.name);
      QByteArray damaged = source.bytes;
      damage.apply(damaged, source);
      ASSERT_NE(damaged, source.bytes);
      QString message;
      EXPECT_EQ(OpenBytes(folder, damaged, source.password, &message),
                PriceDbOpenFailure::kUnreadable);
      EXPECT_FALSE(message.isEmpty());
    }
  }
}

// Pages overwritten at random, a fixed sequence so that a failure can be replayed: whatever the
// reader makes of them, the open ends in a result.
TEST(PriceDbDamagedFile, RandomPageOverwritesNeverTakeDownTheProgram) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  std::mt19937 random(20261213);
  constexpr int kRounds = 25;
  for (const Source& source : {PublishedSource(folder), AccessSource()}) {
    const qsizetype pages = PageCount(source.bytes);
    ASSERT_GT(pages, 2);
    for (int round = 0; round < kRounds; ++round) {
      QByteArray damaged = source.bytes;
      // Any page but the header, which carries the password and is checked before any reading.
      const qsizetype page =
          std::uniform_int_distribution<qsizetype>(1, pages - 1)(random) * kJet4PageSize;
      const int bytes = std::uniform_int_distribution<int>(1, kJet4PageSize)(random);
      for (int i = 0; i < bytes; ++i) {
        const qsizetype at =
            page + std::uniform_int_distribution<qsizetype>(0, kJet4PageSize - 1)(random);
        damaged[at] = static_cast<char>(random());
      }
      SCOPED_TRACE(std::string(source.name) + ", round " + std::to_string(round));
      QString message;
      const PriceDbOpenFailure failure = OpenBytes(folder, damaged, source.password, &message);
      EXPECT_TRUE(failure == PriceDbOpenFailure::kNone ||
                  failure == PriceDbOpenFailure::kUnreadable);
      EXPECT_EQ(failure == PriceDbOpenFailure::kNone, message.isEmpty());
    }
  }
}

}  // namespace
