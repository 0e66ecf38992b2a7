#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelo {

// The files of a program update, all in the program's folder.
inline constexpr char kUpdateDownloadName[] = "vemtudiy.dat";
inline constexpr char kSwapScriptName[] = "updat.bat";
inline constexpr char kSwappedProgramName[] = "Tarvelo.exe";

// The program file started with this option and the script's name runs the script in its
// working folder instead of starting the program (our stand-in for the command interpreter).
inline constexpr char kRunSwapScriptOption[] = "--run-swap-script";

// The script's GBK bytes: wait about a second, delete the running executable (named without
// folder, in quotes), rename the download to Tarvelo.exe, start it, delete the script, end.
// No line break after the last line.
QByteArray SwapScriptText(const QString& executableFileName);

}  // namespace tarvelo
