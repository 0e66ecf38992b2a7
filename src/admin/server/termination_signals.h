#pragma once

namespace tarvelo::admin::server {

// Makes SIGINT and SIGTERM end the running Qt event loop, so that the server shuts down through
// its normal path. Call once, after the application object exists.
void QuitEventLoopOnTerminationSignals();

}  // namespace tarvelo::admin::server
