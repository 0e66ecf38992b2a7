#include "pages/web_pages_loader.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

#include "base/version.h"

namespace tarvelo {
namespace {

QString ModulePath(const char* file) {
  return QStringLiteral(TARVELO_TEST_MODULES_DIR "/") + QString::fromLatin1(file);
}

// Only a module of the program's own build makes pages; any other is refused with a text that
// names it, before any of its code runs.
TEST(WebPagesLoaderTest, OnlyAModuleOfTheSameBuildMakesPages) {
  struct Case {
    const char* file;
    QString refusal;
  };
  const Case cases[] = {
      {"same-build.so", QString()},
      {"older-build.so",
       QStringLiteral("信息页模块 older-build.so 与本程序的版本不符，请重新安装本程序。")},
      {"missing.so", QStringLiteral("无法载入信息页模块 missing.so，请重新安装本程序。")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const WebPagesModule module(ModulePath(c.file), kBuildNumber);
    EXPECT_EQ(module.refusal(), c.refusal);
    std::unique_ptr<QWidget> page(
        module.create(WebPage::kHome, {QStringLiteral("http://127.0.0.1:1"), {}}));
    EXPECT_EQ(page != nullptr, c.refusal.isEmpty());
    if (auto* label = qobject_cast<QLabel*>(page.get())) {
      EXPECT_EQ(label->text(), QStringLiteral("http://127.0.0.1:1"));
    }
  }
}

}  // namespace
}  // namespace tarvelo
