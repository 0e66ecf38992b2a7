/*
 * Loads the web pages module from bytes in memory and makes pages through it once its build number
 * has matched. UseWebPagesModuleImage stores the bytes, and the first call of
 * ProgramWebPagesModule builds the one module from them, so bytes stored later have no effect.
 */
#include "pages/web_pages_loader.h"

#include <QtDebug>

#include "base/version.h"
#include "platform/shared_gl_context.h"

namespace tarvelo {
namespace {

QByteArray& ProgramModuleImage() {
  static QByteArray image;
  return image;
}

}  // namespace

WebPagesModule::WebPagesModule(const QByteArray& image, long long build) {
  const QString name = QString::fromLatin1(kWebPagesModuleName);
  if (!library_.load(image, kWebPagesModuleName)) {
    qWarning().noquote() << "web pages module:" << library_.errorString();
    refusal_ = QStringLiteral("无法载入信息页模块 %1，请重新安装本程序。").arg(name);
    return;
  }
  const auto madeWith =
      reinterpret_cast<WebPagesBuildEntry>(library_.resolve(kWebPagesBuildEntryName));
  create_ = reinterpret_cast<CreateWebPageEntry>(library_.resolve(kCreateWebPageEntryName));
  // The null tests come first, so madeWith is called only when it was found. create_ is cleared on
  // a mismatch because create() tests nothing else.
  if (madeWith == nullptr || create_ == nullptr || madeWith() != build) {
    create_ = nullptr;
    refusal_ = QStringLiteral("信息页模块 %1 与本程序的版本不符，请重新安装本程序。").arg(name);
  }
}

QWidget* WebPagesModule::create(WebPage page, const WebPageSetup& setup) const {
  return create_ ? create_(page, setup) : nullptr;
}

void UseWebPagesModuleImage(const QByteArray& image) {
  ProgramModuleImage() = image;
}

const WebPagesModule& ProgramWebPagesModule() {
  // The web engine looks for the shared context as it is loaded.
  MakeSharedOpenGLContext();
  // A local static is built once, even when the first calls come from several threads; a refusal
  // therefore also lasts until the program ends.
  static const WebPagesModule module(ProgramModuleImage(), kBuildNumber);
  return module;
}

}  // namespace tarvelo
