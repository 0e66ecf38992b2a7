#pragma once

#include <QHash>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace tarvelo {

class Settings;
class UrlOpener;

// The shop's contact details, all from settings: telephone numbers, address, the way there on a
// map, and pictures and links that open the service, shop and web-site addresses.
class ContactWindow : public QWidget {
  Q_OBJECT

 public:
  ContactWindow(const Settings& settings, std::shared_ptr<UrlOpener> urlOpener,
                QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillTexts(const Settings& settings);
  void connectLinks(const Settings& settings);

  const std::shared_ptr<UrlOpener> urlOpener_;
  QHash<const QObject*, QUrl> pictureLinks_;
};

}  // namespace tarvelo
