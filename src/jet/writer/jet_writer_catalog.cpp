/*
 * Describes the system tables and produces the rows of the catalog that lists the file's objects.
 * JetCatalogRows goes through the same list that JetSystemTables gives the writer, so names and
 * definition pages agree in both places. Rows are filled by position, which ties CatalogRow to the
 * column order of MSysObjects. Numbers and dates are turned into little-endian bytes here, while
 * names stay as text.
 */
#include "jet/writer/jet_writer_catalog.h"

#include <QtEndian>

namespace tarvelo::jet {
namespace {

using namespace column_flag;

// Tables use their definition page number as id. These ids start at 0x0F000000, about 251 million,
// far above any page number a file reaches, so the two cannot collide.
constexpr int32_t kRootId = 0x0F000000;
constexpr int32_t kTablesId = 0x0F000001;
constexpr int32_t kDatabasesId = 0x0F000002;
constexpr int32_t kRelationshipsId = 0x0F000003;
constexpr int32_t kDatabaseObjectId = 0x10000000;

constexpr int16_t kTableType = 1;
constexpr int16_t kDatabaseType = 2;
constexpr int16_t kContainerType = 3;
// The top bit of the flags, set on the engine's own objects; user tables carry 0.
constexpr uint32_t kSystemObject = 0x80000000;

// Owner values as the engine writes them for its own objects and for objects made later.
const QByteArray kEngineOwner("\x32\x89", 2);
const QByteArray kCreatorOwner("\x33\x8B", 2);

// Has to equal the number of columns listed for MSysObjects below, or rows and definition would no
// longer match.
constexpr int kCatalogColumns = 17;

// Marks the column as a system one on top of any flags passed in.
JetColumnDef Column(const char* name, JetType type, uint8_t extraFlags = 0) {
  return MakeJetColumn(QString::fromLatin1(name), type, kSystem | extraFlags);
}

// The width follows the argument's type, so that type has to match the column: an int16_t 3 gives
// the two bytes 03 00 for an Integer, a double gives eight for a DateTime.
template <typename T>
QByteArray Bytes(T value) {
  QByteArray bytes(sizeof(T), '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

std::vector<JetCell> CatalogRow(int32_t id, int32_t parent, const QString& name, int16_t type,
                                double date, const QByteArray& owner, uint32_t flags) {
  // Cells 8 to 16, from Database to LvExtra, are not set below and stay Null.
  std::vector<JetCell> row(kCatalogColumns);
  row[0] = Bytes(id);
  row[1] = Bytes(parent);
  row[2] = name;
  row[3] = Bytes(type);
  row[4] = Bytes(date);
  // The update date equals the creation date in a new file.
  row[5] = Bytes(date);
  row[6] = owner;
  row[7] = Bytes(flags);
  return row;
}

}  // namespace

// The definition pages 2 to 5 lie in the range the writer reserves before it allocates pages for
// user tables. The writer also recognises the catalog by its page number, so that entry has to
// keep kCatalogDefinitionPage.
std::vector<JetSystemTable> JetSystemTables() {
  return {
      {QStringLiteral("MSysObjects"),
       kCatalogDefinitionPage,
       {Column("Id", JetType::Long), Column("ParentId", JetType::Long),
        Column("Name", JetType::Text), Column("Type", JetType::Integer),
        Column("DateCreate", JetType::DateTime), Column("DateUpdate", JetType::DateTime),
        Column("Owner", JetType::Binary, kSecurityId), Column("Flags", JetType::Long),
        Column("Database", JetType::Memo), Column("Connect", JetType::Memo),
        Column("ForeignName", JetType::Text), Column("RmtInfoShort", JetType::Binary),
        Column("RmtInfoLong", JetType::Ole), Column("Lv", JetType::Ole),
        Column("LvProp", JetType::Ole), Column("LvModule", JetType::Ole),
        Column("LvExtra", JetType::Ole)}},
      {QStringLiteral("MSysACEs"),
       3,
       {Column("ObjectId", JetType::Long), Column("SID", JetType::Binary, kSecurityId),
        Column("ACM", JetType::Long), Column("FInheritable", JetType::Boolean)}},
      {QStringLiteral("MSysQueries"),
       4,
       {Column("ObjectId", JetType::Long), Column("Attribute", JetType::Byte),
        Column("Order", JetType::Binary), Column("Name1", JetType::Text),
        Column("Name2", JetType::Text), Column("Expression", JetType::Memo),
        Column("Flag", JetType::Integer), Column("LvExtra", JetType::Long)}},
      {QStringLiteral("MSysRelationships"),
       5,
       {Column("szRelationship", JetType::Text), Column("grbit", JetType::Long),
        Column("ccolumn", JetType::Long), Column("icolumn", JetType::Long),
        Column("szObject", JetType::Text), Column("szColumn", JetType::Text),
        Column("szReferencedObject", JetType::Text), Column("szReferencedColumn", JetType::Text)}},
  };
}

std::vector<std::vector<JetCell>> JetCatalogRows(const std::vector<JetUserTableEntry>& tables,
                                                 const QDateTime& created) {
  const double date = JetDate(created);
  // The three containers hang from kRootId, which gets no row of its own, and MSysDb hangs from
  // the Databases container.
  std::vector<std::vector<JetCell>> rows = {
      CatalogRow(kTablesId, kRootId, QStringLiteral("Tables"), kContainerType, date, kEngineOwner,
                 kSystemObject),
      CatalogRow(kDatabasesId, kRootId, QStringLiteral("Databases"), kContainerType, date,
                 kEngineOwner, kSystemObject),
      CatalogRow(kRelationshipsId, kRootId, QStringLiteral("Relationships"), kContainerType, date,
                 kEngineOwner, kSystemObject),
      CatalogRow(kDatabaseObjectId, kDatabasesId, QStringLiteral("MSysDb"), kDatabaseType, date,
                 kCreatorOwner, kSystemObject),
  };
  // The catalog lists itself too, as the table whose definition is on page 2.
  for (const JetSystemTable& table : JetSystemTables()) {
    rows.push_back(CatalogRow(static_cast<int32_t>(table.definitionPage), kTablesId, table.name,
                              kTableType, date, kEngineOwner, kSystemObject));
  }
  // The definition pages have to be known by now, so user tables are written before the catalog.
  // The creator's owner value and zero flags set them apart from the system tables.
  for (const JetUserTableEntry& table : tables) {
    rows.push_back(CatalogRow(static_cast<int32_t>(table.definitionPage), kTablesId, table.name,
                              kTableType, date, kCreatorOwner, 0));
  }
  return rows;
}

double JetDate(const QDateTime& when) {
  constexpr double kMillisecondsPerDay = 86400000.0;
  // Uses the date and time as `when` holds them, without converting the time zone. 1 January 1900
  // at 06:00 gives 2 + 21600000 / 86400000 = 2.25.
  return static_cast<double>(QDate(1899, 12, 30).daysTo(when.date())) +
         when.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
}

}  // namespace tarvelo::jet
