#pragma once

#include <QByteArray>
#include <QStringView>

namespace tarvelo::jet {

// A Text or Memo value as Jet 4 stores it: UCS-2 little endian, or, when that is shorter and
// every character can be expressed, the compressed form (FF FE, then one-byte runs of characters
// U+0001..U+00FF and two-byte runs of the others, a zero byte switching between the two).
QByteArray EncodeJetText(QStringView text, bool mayCompress);

}  // namespace tarvelo::jet
