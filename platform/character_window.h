#pragma once
// The main window Tocotte: borderless, no taskbar entry, her picture with the speech area
// over it. Draws the program's state; forwards presses and the closing to the program.

#include <QWidget>
#include <functional>
#include <string>

namespace tocotte {

class Program;

class CharacterWindow : public QWidget {
 public:
  // after_event runs after every event forwarded to the program, to redraw the windows.
  CharacterWindow(Program& program, std::function<void()> after_event);
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the last paint showed; the window repaints only when the state differs.
  std::string Shown() const;

  Program& program_;
  std::function<void()> after_event_;
  std::string shown_;
};

}  // namespace tocotte
