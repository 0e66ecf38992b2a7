#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvelo {

// What the price database check changes in the main window. Every call comes on the UI thread.
class PriceDbHost {
 public:
  virtual ~PriceDbHost() = default;

  // The status line.
  virtual void setStatusText(const QString& text) = 0;
  // Navigation items 2 to 4, the catalogue windows.
  virtual void setCatalogueTabsEnabled(bool enabled) = 0;
  // The download progress bar.
  virtual void showProgressBar(bool shown) = 0;
  // One piece of the download arrived: the announced length (0 when none) and the bytes so far.
  virtual void displayDownloadProgress(qint64 total, qint64 receivedThisCall) = 0;
};

}  // namespace tarvelo
