#pragma once
// The chat window "Zunbera": the input box over the chat monitor list, white on blue.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QLineEdit;
class QListWidget;

namespace tocotte {

class Program;

class ChatWindowView : public QWidget {
 public:
  ChatWindowView(Program& program, std::function<void()> after_event);
  void Sync();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SyncList();

  Program& program_;
  std::function<void()> after_event_;
  QLineEdit* input_;
  QListWidget* list_;
  std::string input_shown_;
  // What the list widget shows of the model's list.
  std::uint64_t shown_generation_ = 0;
  std::uint64_t shown_trimmed_ = 0;
  std::size_t shown_lines_ = 0;
};

}  // namespace tocotte
