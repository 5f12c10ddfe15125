#pragma once
// The main window Tocotte: borderless, no taskbar entry; the toolbar column with the clock,
// her picture with the speech area over it, and the border pictures. Draws the program's
// state; forwards presses, tool tips and the closing to the program.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tocotte {

class Program;
class QtImages;
enum class ToolbarButton;

class CharacterWindow : public QWidget {
 public:
  // after_event runs after every event forwarded to the program, to redraw the windows.
  CharacterWindow(Program& program, const QtImages& images, std::function<void()> after_event);
  void Sync();
  // While nothing of her can be seen (hidden, minimised, on another desktop, or under a
  // program that fills the screen) nothing is drawn and no frame is read: Sync only notes that
  // the window is behind, and it catches up at once when it can be seen again.
  void SetCovered(bool covered);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What her line looks like: the words and the font they are drawn in.
  struct TextLook {
    std::string message, message_front, font_name, colour, bold, italic;
    int font_size = 0;
  };
  using ToolbarFaces = std::array<int, 6>;
  using ClockHands = std::array<std::int16_t, 6>;

  bool Seen() const;
  // Takes over everything the program shows now and draws it whole.
  void CatchUp();
  // Draws the parts within dirty onto the canvas, then puts them on the screen.
  void Compose(const QRegion& dirty);
  void PutOnScreen(const QRegion& dirty);
  // On a screen of high pixel density everything is drawn at the screen's own resolution;
  // these follow the window to a screen of another density.
  void MakeCanvas();
  bool AdoptRatio();
  void DrawAnew();
  // Her size (a setting of hers) enlarges the whole window: the window's pixels are her
  // pictures' own times the size, and the canvas has that many more of them. Everything is
  // laid out and clicked in her pictures' own pixels.
  void TakeSize();
  int SizeOnScreen() const;
  qreal Density() const;  // canvas pixels per pixel of her pictures' own size
  QSize WindowSize() const;
  QRect Whole() const;
  QRect InWindow(const QRect& area) const;
  QRegion InWindow(const QRegion& area) const;
  QPoint FromWindow(const QPointF& point) const;
  QRect OnCanvas(const QRect& area) const;
  void PaintBand(QPainter& painter, const QRect& dirty);
  // Compares what a part shows with the program's state and takes the new state over; a part
  // repaints only when it changed. Sync runs at every wake, so these build nothing new.
  bool TakeTextLook();
  ClockHands Hands() const;
  void RenderText();
  const QPixmap& Asset(const std::string& file);
  void DrawClock(QPainter& painter);
  std::optional<ToolbarButton> ButtonAt(const QPoint& point) const;

  Program& program_;
  const QtImages& images_;
  std::function<void()> after_event_;
  std::string caption_shown_, frame_shown_;
  TextLook text_shown_;
  ToolbarFaces faces_shown_{};
  ClockHands hands_shown_{};
  QPixmap text_layer_;
  bool text_blank_ = true;
  QPixmap clock_layer_;  // the face with the hour and minute hands
  ClockHands layer_hands_{};
  std::map<std::string, QPixmap> assets_;
  QImage last_frame_;  // kept when its set is released: the picture stays
  bool covered_ = false;
  bool behind_ = false;  // the program changed what she shows while she could not be seen
  std::optional<ToolbarButton> pressed_;
  // Where the pointer took hold of her border, from the window's corner, while she is moved
  // by hand (the window system did not take the move over).
  std::optional<QPoint> held_at_;
  // What the window shows, kept whole: a change is drawn here by a painter that stays open,
  // and only its pixels are copied to the screen. Above a ratio of 1 it has the screen's
  // pixels; areas stay in the window's own coordinates.
  qreal ratio_ = 1;
  int chosen_size_ = 100;   // her size as the user chose it
  int size_percent_ = 100;  // as the window takes it on its screen
  QImage canvas_;
  QPainter canvas_painter_;
};

}  // namespace tocotte
