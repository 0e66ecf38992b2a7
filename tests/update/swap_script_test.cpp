/*
 * Checks the batch script that swaps a downloaded program into place, from its text through
 * parsing to running it in a temporary folder. The tests build a script with SwapScriptText or
 * write one by hand, then run it in-process with RunSwapScript or through a separate host program
 * with StartSwapScript. Results are read back from the folder: which files exist and what they
 * hold. A started program runs on its own, so its traces are polled for with WaitFor.
 */
#include "update/swap_script.h"
#include "update/swap_script_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>

#include "base/gbk.h"

namespace tarvelo {
namespace {

using Kind = SwapScriptCommand::Kind;
using namespace std::chrono_literals;

// The default permissions leave the file without the execute bit; a file that the script is to
// start needs ExeOwner passed in.
void WriteFile(const QString& path, const QByteArray& bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  QFile::setPermissions(path, permissions);
}

// A file that cannot be opened gives an empty array, so a WaitFor condition can call this before
// the file exists.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits for a detached process to leave its traces; bounded.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    // Tested only after the condition has failed, so a condition that already holds returns true
    // without sleeping.
    if (std::chrono::steady_clock::now() > deadline) return false;
    QThread::msleep(50);
  }
  return true;
}

TEST(SwapScript, TextIsTheFixedScriptAroundTheQuotedExecutableName) {
  EXPECT_EQ(SwapScriptText("Tarvelo.exe"),
            QByteArray("ping -n 2 127.0.0.1>nul\r\ndel \"Tarvelo.exe\"\r\nren vemtudiy.dat "
                       "Tarvelo.exe\r\nstart Tarvelo.exe\r\ndel updat.bat\r\nexit"));
  // The name has Chinese characters and a blank, so this covers both the GBK bytes and the quotes
  // that keep the name in one piece.
  const QByteArray chinese = SwapScriptText(QStringLiteral("塔维罗 旧版.exe"));
  EXPECT_TRUE(
      chinese.contains("del \"" + EncodeGbk(QStringLiteral("塔维罗 旧版.exe")).bytes + "\"\r\n"));
  EXPECT_FALSE(chinese.endsWith('\n'));
}

TEST(SwapScript, ParsesIntoTheCommandsItUses) {
  const ParsedSwapScript script = ParseSwapScript(SwapScriptText("my program.exe"));
  ASSERT_TRUE(script.ok()) << script.error.toStdString();
  ASSERT_EQ(script.commands.size(), 6);
  EXPECT_EQ(script.commands[0].kind, Kind::Wait);
  // ping sends its requests one second apart, so -n 2 pauses for one second: the count less one.
  EXPECT_EQ(script.commands[0].wait, 1s);
  EXPECT_EQ(script.commands[1].kind, Kind::Delete);
  EXPECT_EQ(script.commands[1].name, "my program.exe");
  EXPECT_EQ(script.commands[2].kind, Kind::Rename);
  EXPECT_EQ(script.commands[2].name, "vemtudiy.dat");
  EXPECT_EQ(script.commands[2].newName, "Tarvelo.exe");
  EXPECT_EQ(script.commands[3].kind, Kind::Start);
  EXPECT_EQ(script.commands[3].name, "Tarvelo.exe");
  EXPECT_EQ(script.commands[4].kind, Kind::Delete);
  EXPECT_EQ(script.commands[4].name, "updat.bat");
  EXPECT_EQ(script.commands[5].kind, Kind::Exit);
}

TEST(SwapScript, RefusesScriptsThatReachOutsideTheirFolderOrDoMore) {
  QTemporaryDir dir;
  const QString keep = dir.filePath("keep.txt");
  WriteFile(keep, "keep");
  // Each text begins with a permitted del keep.txt and breaks a rule on its second line. If
  // commands ran as they were parsed, keep.txt would be gone before the refusal.
  const char* scripts[] = {
      "del keep.txt\r\ndel ../keep.txt",
      "del keep.txt\r\ndel /etc/hostname",
      "del keep.txt\r\ndel \"..\"",
      "del keep.txt\r\nren keep.txt sub/keep.txt",
      "del keep.txt\r\nstart ..\\evil.exe",
      "del keep.txt\r\nformat c:",
      "del keep.txt\r\nstart \"title\" Tarvelo.exe",
      "del keep.txt\r\nping -n 2 example.com>nul",
  };
  for (const char* text : scripts) {
    EXPECT_FALSE(ParseSwapScript(text).ok()) << text;
    EXPECT_EQ(RunSwapScript(dir.path(), text), 1) << text;
    EXPECT_TRUE(QFile::exists(keep)) << "nothing of a refused script runs: " << text;
  }
}

TEST(SwapScript, RunnerSwapsInItsFolderAndStopsAtExit) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  WriteFile(folder.filePath("my program.exe"), "old build");
  // The new build: a program that leaves a mark in its working folder when started.
  WriteFile(folder.filePath("vemtudiy.dat"), "#!/bin/sh\ntouch started\n",
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The script text ends in exit with no line break, so the added one puts the extra del on a line
  // of its own behind exit.
  WriteFile(folder.filePath("updat.bat"), SwapScriptText("my program.exe") + "\r\ndel keep.txt");
  WriteFile(folder.filePath("keep.txt"), "after exit");

  std::vector<std::chrono::seconds> waits;
  const QByteArray script = ReadFile(folder.filePath("updat.bat"));
  // The callback takes the place of real waiting: it notes the one second asked for and returns at
  // once.
  EXPECT_EQ(
      RunSwapScript(dir.path(), script, {}, [&](std::chrono::seconds s) { waits.push_back(s); }),
      0);

  EXPECT_EQ(waits, std::vector<std::chrono::seconds>{1s});
  EXPECT_FALSE(folder.exists("my program.exe"));
  EXPECT_FALSE(folder.exists("vemtudiy.dat"));
  EXPECT_EQ(ReadFile(folder.filePath("Tarvelo.exe")), "#!/bin/sh\ntouch started\n");
  EXPECT_FALSE(folder.exists("updat.bat"));
  EXPECT_TRUE(folder.exists("keep.txt")) << "commands after exit must not run";
  // The started program may still be running when RunSwapScript returns, hence the wait. It
  // touches a relative path, so the mark also shows that its working folder was the script's.
  EXPECT_TRUE(WaitFor([&] { return folder.exists("started"); }));
}

TEST(SwapScript, RenameNeverReplacesAndFailuresDoNotStopTheScript) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  WriteFile(folder.filePath("a"), "a");
  WriteFile(folder.filePath("b"), "b");
  // del missing finds nothing, ren a b is blocked because b exists, and ren missing c has no
  // source. The final del a still runs, which is why a is gone while b keeps its own content, and
  // the status is 0 despite three failures.
  EXPECT_EQ(RunSwapScript(dir.path(), "del missing\r\nren a b\r\nren missing c\r\ndel a"), 0);
  EXPECT_EQ(ReadFile(folder.filePath("b")), "b");
  EXPECT_FALSE(folder.exists("a"));
  EXPECT_FALSE(folder.exists("c"));
}

// The real hand-over: the running program (named with a blank) starts itself detached to run
// the script, which replaces it with the download and starts that as Tarvelo.exe with the
// settings file the old one was given.
TEST(SwapScript, DetachedRunReplacesTheProgramAndStartsTheNewOne) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  const QString host = QStringLiteral(TARVELO_SWAP_HOST_PATH);
  const QString oldProgram = folder.filePath("old build.exe");
  // One host binary plays both the old program and the download. Its marker file carries the name
  // it was started under, which tells the two apart.
  ASSERT_TRUE(QFile::copy(host, oldProgram));
  ASSERT_TRUE(QFile::copy(host, folder.filePath("vemtudiy.dat")));
  WriteFile(folder.filePath("updat.bat"), SwapScriptText("old build.exe"));

  const QStringList restartArguments{"--config", "/home/user/my settings.ini"};
  ASSERT_TRUE(StartSwapScript(oldProgram, dir.path(), restartArguments));
  EXPECT_TRUE(WaitFor([&] { return folder.exists("started-by-Tarvelo.exe"); }));
  // The marker exists as soon as it is opened, before its text is written, so its content needs a
  // wait of its own.
  EXPECT_TRUE(WaitFor([&] {
    return ReadFile(folder.filePath("started-by-Tarvelo.exe")) ==
           "--config\n/home/user/my settings.ini";
  }));
  // The script deletes itself after the start command. Once it is gone, the delete and rename
  // before it are over too, and the checks below need no wait.
  EXPECT_TRUE(WaitFor([&] { return !folder.exists("updat.bat"); }));
  EXPECT_FALSE(folder.exists("old build.exe"));
  EXPECT_FALSE(folder.exists("vemtudiy.dat"));
  EXPECT_TRUE(folder.exists("Tarvelo.exe"));
}

}  // namespace
}  // namespace tarvelo
