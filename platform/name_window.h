#pragma once
// The small window InputUserData in which the user types the name she calls them by.

#include <QWidget>
#include <functional>

class QLineEdit;

namespace tocotte {

class Program;

class NameWindow : public QWidget {
 public:
  NameWindow(Program& program, std::function<void()> after_event);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& program_;
  std::function<void()> after_event_;
  QLineEdit* name_;
};

}  // namespace tocotte
