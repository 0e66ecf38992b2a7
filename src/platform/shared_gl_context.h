#pragma once

namespace tarvelo {

// The web pages share their OpenGL resources with the application's (Qt::AA_ShareOpenGLContexts,
// set before the application exists). Qt makes that shared context as the application starts,
// loading the OpenGL driver: with a software driver tens of MB and most of the start's time, for
// pages that may never open. ShareOpenGLContextsLater, run before the application is created,
// sets the attribute with a shared context of our own that MakeSharedOpenGLContext makes once the
// first page needs it; Qt then makes none of its own.
void ShareOpenGLContextsLater();
// Makes the shared context, once; run on the UI thread before the web engine starts.
void MakeSharedOpenGLContext();

}  // namespace tarvelo
