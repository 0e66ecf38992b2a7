#include <gtest/gtest.h>

#include <QString>

#include "jet/jet_text.h"
#include "jet/writer/jet_writer_text.h"

namespace {

using tarvelo::jet::EncodeJetText;

struct TextCase {
  const char16_t* text;
  const char* stored;  // hex
};

TEST(JetWriterText, CompressesWhereItSavesSpaceAndIsPossible) {
  const TextCase cases[] = {
      {u"One", "fffe4f6e65"},
      {u"ääkkösiä", "fffee4e46b6bf67369e4"},            // Latin-1 compresses too
      {u"漢字", "226f575b"},                            // shorter as it is
      {u"华硕 P8H61", "fffe004e53557800205038483631"},  // switches to two-byte and back
      {u"一 abc", "004e2000610062006300"},              // low byte zero: never compressed
      {u"Ā", "0001"},
      {u"a", "6100"},  // the marker would make it longer
      {u"", ""},
  };
  for (const TextCase& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(EncodeJetText(text, true).toHex(), QByteArray(c.stored)) << text.toStdString();
  }
  EXPECT_EQ(EncodeJetText(u"One", false).toHex(), QByteArray("4f006e006500"));
}

// The reader of the price database decodes what the writer stores, whichever form was chosen.
TEST(JetWriterText, ReaderDecodesWhatIsStored) {
  const QString texts[] = {
      QStringLiteral("金士顿 DDR3 1600 4G 内存条 (盒装) ¥199"),
      QStringLiteral("ASCII only, with \"quotes\" and\r\nlines"),
      QString::fromUtf16(u"一丁七 mixed Āā with zero low bytes"),
      QStringLiteral("混合 text 与 中文 and more ASCII runs 在这里 ok"),
  };
  for (const QString& text : texts) {
    for (bool compress : {true, false}) {
      EXPECT_EQ(QString::fromUtf8(tarvelo::Jet4TextToUtf8(EncodeJetText(text, compress))), text)
          << compress;
    }
  }
}

}  // namespace
