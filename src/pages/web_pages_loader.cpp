#include "pages/web_pages_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include "base/version.h"
#include "platform/shared_gl_context.h"

namespace tarvelo {

WebPagesModule::WebPagesModule(const QString& path, long long build) : library_(path) {
  const QString name = QFileInfo(path).fileName();
  library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library_.load()) {
    qWarning().noquote() << "web pages module:" << library_.errorString();
    refusal_ = QStringLiteral("无法载入信息页模块 %1，请重新安装本程序。").arg(name);
    return;
  }
  const auto madeWith =
      reinterpret_cast<WebPagesBuildEntry>(library_.resolve(kWebPagesBuildEntryName));
  create_ = reinterpret_cast<CreateWebPageEntry>(library_.resolve(kCreateWebPageEntryName));
  if (madeWith == nullptr || create_ == nullptr || madeWith() != build) {
    create_ = nullptr;
    refusal_ = QStringLiteral("信息页模块 %1 与本程序的版本不符，请重新安装本程序。").arg(name);
  }
}

QWidget* WebPagesModule::create(WebPage page, const WebPageSetup& setup) const {
  return create_ ? create_(page, setup) : nullptr;
}

const WebPagesModule& ProgramWebPagesModule() {
  // The web engine looks for the shared context as it is loaded.
  MakeSharedOpenGLContext();
  static const WebPagesModule module(QDir(QCoreApplication::applicationDirPath())
                                         .filePath(QString::fromLatin1(kWebPagesModuleFile)),
                                     kBuildNumber);
  return module;
}

}  // namespace tarvelo
