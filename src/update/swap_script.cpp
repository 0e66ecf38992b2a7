/*
 * Composes the batch text and encodes it; each line must keep a form that ParseLine in the script
 * runner accepts, or the whole script is refused.
 */
#include "update/swap_script.h"

#include "base/gbk.h"

namespace tarvelo {

QByteArray SwapScriptText(const QString& executableFileName) {
  const QString text = QStringLiteral("ping -n 2 127.0.0.1>nul\r\ndel \"") + executableFileName +
                       QStringLiteral(
                           "\"\r\nren vemtudiy.dat Tarvelo.exe\r\nstart Tarvelo.exe\r\n"
                           "del updat.bat\r\nexit");
  return EncodeGbk(text).bytes;
}

}  // namespace tarvelo
