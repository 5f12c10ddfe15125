#pragma once
// Brings the notices of libraries that could not be opened (told on whichever thread first
// needed them) to the user-interface thread, once each.

#include <QObject>
#include <functional>
#include <string>

namespace tocotte {

class LibraryNotices : public QObject {
 public:
  explicit LibraryNotices(std::function<void(const std::string&)> tell);
  ~LibraryNotices() override;

 private:
  static void Notice(const char* text);
  std::function<void(const std::string&)> tell_;
};

}  // namespace tocotte
