#include "platform/shared_gl_context.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt GUI's own setter of the shared context, exported by the library but declared only in its
// private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace tarvelo {
namespace {

// Lives as long as the program: the web engine uses it until the end.
QOpenGLContext* laterContext = nullptr;

}  // namespace

void ShareOpenGLContextsLater() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  laterContext = new QOpenGLContext;
  qt_gl_set_global_share_context(laterContext);
}

void MakeSharedOpenGLContext() {
  if (laterContext == nullptr || laterContext->isValid()) return;
  // As Qt would have made it at the start.
  laterContext->setScreen(QGuiApplication::primaryScreen());
  laterContext->setFormat(QSurfaceFormat::defaultFormat());
  laterContext->create();
}

}  // namespace tarvelo
