#include "platform/character_window.h"

#include <QAccessible>
#include <QBackingStore>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "character/chest.h"
#include "character/clock_click.h"
#include "character/clock_face.h"
#include "character/pointer.h"
#include "character/toolbar.h"
#include "program/life_cycle.h"
#include "core/preferences.h"
#include "core/program.h"
#include "core/window_placement.h"
#include "program/settings_conversation.h"
#include "platform/changed_area.h"
#include "platform/paint_in_bands.h"
#include "platform/qt_images.h"
#include "platform/read_image.h"
#include "platform/text_lines.h"

namespace tocotte {
namespace {

constexpr int kWidthPx = kHerWidthPx;
constexpr int kHeightPx = kHerHeightPx;
constexpr QPoint kPictureOrigin(35, 4);
constexpr QRect kPicture(35, 4, 151, 171);
constexpr QRect kSpeechArea(8, 63, 140, 105);
// Her line, with the shadow one pixel down and right of the coloured text.
constexpr QRect kTextLayer(kSpeechArea.left() + kPictureOrigin.x() - 1,
                           kSpeechArea.top() + kPictureOrigin.y() - 1, kSpeechArea.width() + 1,
                           kSpeechArea.height() + 1);
constexpr QRect kClock(4, 71, 32, 31);
constexpr QRect kToolbar(4, 4, 31, 171);
constexpr QRect kChest(70, 100, 75, 40);

struct ButtonPlace {
  ToolbarButton button;
  QRect rect;
  const char* file_prefix;  // faces are <prefix><face>.bmp
};
const ButtonPlace kButtons[] = {
    {ToolbarButton::kBar1, QRect(4, 4, 31, 7), "bar1_"},
    {ToolbarButton::kBar, QRect(4, 11, 31, 30), "bar_"},
    {ToolbarButton::kBar2, QRect(4, 41, 31, 30), "bar2_"},
    {ToolbarButton::kBar3, QRect(4, 101, 31, 13), "bar3_"},
    {ToolbarButton::kBar5, QRect(4, 114, 31, 30), "bar5_"},
    {ToolbarButton::kBar6, QRect(4, 144, 31, 31), "bar6_"},
};

struct BorderPlace {
  QPoint at;
  const char* file;
};
const BorderPlace kBorders[] = {
    {{0, 0}, "wakuT.bmp"}, {{0, 4}, "wakuL.bmp"}, {{0, 175}, "wakuD.bmp"}, {{182, 0}, "wakuR1.bmp"}};

QFont MessageFont(const Tocotte& t) {
  QFont font(QString::fromStdString(t.FName));
  if (t.FSize > 0) font.setPointSize(t.FSize);
  font.setBold(t.FStyleBold == "True");
  font.setItalic(t.FStyleItalic == "True");
  return font;
}

// Qt's raster engine hands pictures taller than about 96 of the screen's rows to its thread
// pool (see PaintInBands); on a dense screen a band of the window's rows is more of them.
constexpr int kDenseBandDeviceRows = 64;

bool IsWholeNumber(qreal ratio) { return ratio == std::floor(ratio); }

// A ratio like 1.5 puts the edge of an area inside a screen pixel: the pixel row and column
// around it are drawn too, so none is left half old.
QRegion WidenedForFractionalRatio(const QRegion& dirty, const QRect& whole) {
  QRegion widened;
  for (const QRect& part : dirty) widened += part.adjusted(-1, -1, 1, 1) & whole;
  return widened;
}

// Where a change in a picture of that ratio lies in the window's own pixels.
QRect InWindowPixels(const QRect& area, qreal ratio) {
  return QRectF(area.x() / ratio, area.y() / ratio, area.width() / ratio, area.height() / ratio)
      .toAlignedRect();
}

MouseButton ToMouseButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::kLeft;
  if (button == Qt::RightButton) return MouseButton::kRight;
  return MouseButton::kMiddle;
}

// The clock's face runs from −15 to 15 across its 32 × 31 pixels, y upwards.
QPointF OnClock(int x, int y) {
  return {kClock.left() + (x + 15) * kClock.width() / 30.0,
          kClock.top() + (15 - y) * kClock.height() / 30.0};
}

}  // namespace

CharacterWindow::CharacterWindow(Program& program, const QtImages& images,
                                 std::function<void()> after_event)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool),
      program_(program),
      images_(images),
      after_event_(std::move(after_event)) {
  setObjectName(kMainWindow);
  setAccessibleName(QStringLiteral("ぺみる"));
  // She takes the keyboard when clicked: the menu key opens her menus.
  setFocusPolicy(Qt::ClickFocus);
  chosen_size_ = program_.preferences.her_size_percent;
  size_percent_ = SizeOnScreen();
  setFixedSize(WindowSize());
  setAttribute(Qt::WA_OpaquePaintEvent);
  ratio_ = std::max<qreal>(1, devicePixelRatio());
  MakeCanvas();
  RenderText();
  Sync();
  Compose(Whole());
}

qreal CharacterWindow::Density() const { return ratio_ * size_percent_ / 100; }

QSize CharacterWindow::WindowSize() const {
  return {AtHerSize(kWidthPx, size_percent_), AtHerSize(kHeightPx, size_percent_)};
}

// Everything is laid out at her pictures' own size; at a size of hers that does not divide the
// window's pixels evenly, the last of them lie a little beyond that.
QRect CharacterWindow::Whole() const {
  const QSize size = WindowSize() * 100;
  return QRect(0, 0, (size.width() + size_percent_ - 1) / size_percent_,
               (size.height() + size_percent_ - 1) / size_percent_);
}

QRect CharacterWindow::InWindow(const QRect& area) const {
  const qreal size = size_percent_ / 100.0;
  return QRectF(area.x() * size, area.y() * size, area.width() * size, area.height() * size)
             .toAlignedRect() &
         rect();
}

QRegion CharacterWindow::InWindow(const QRegion& area) const {
  if (size_percent_ == 100) return area;
  QRegion scaled;
  for (const QRect& part : area) scaled += InWindow(part);
  return scaled;
}

QPoint CharacterWindow::FromWindow(const QPointF& point) const {
  return {static_cast<int>(std::floor(point.x() * 100 / size_percent_)),
          static_cast<int>(std::floor(point.y() * 100 / size_percent_))};
}

void CharacterWindow::MakeCanvas() {
  if (canvas_painter_.isActive()) canvas_painter_.end();
  canvas_ = QImage((QSizeF(WindowSize()) * ratio_).toSize(), QImage::Format_RGB32);
  canvas_.setDevicePixelRatio(Density());
  canvas_painter_.begin(&canvas_);
}

// Everything the window keeps drawn is drawn again at the density it has now.
void CharacterWindow::DrawAnew() {
  MakeCanvas();
  assets_.clear();
  clock_layer_ = QPixmap();
  RenderText();
  if (!Seen()) {
    behind_ = true;
    return;
  }
  // A frame whose set is released already stays as it was drawn, enlarged or reduced.
  if (const QImage* frame = images_.Find(frame_shown_, Density())) last_frame_ = *frame;
  Compose(Whole());
}

int CharacterWindow::SizeOnScreen() const {
  const QScreen* on = screen();
  if (on == nullptr) return HerSizePercent(program_.preferences);
  const QRect area = on->availableGeometry();
  return HerSizeOnScreen(HerSizePercent(program_.preferences),
                         {area.x(), area.y(), area.width(), area.height()});
}

// A new size of hers takes effect at once; grown from its top left corner, the window is
// kept wholly on the screen it stands on. On a screen too small for her at that size she takes
// the largest that fits.
void CharacterWindow::TakeSize() {
  chosen_size_ = program_.preferences.her_size_percent;
  const int size = SizeOnScreen();
  if (size == size_percent_) return;
  size_percent_ = size;
  // Drawn first: the resize below already runs the program's handler, and a sync with it.
  DrawAnew();
  const QPoint at = pos();
  setFixedSize(WindowSize());
  if (const QScreen* on = screen()) {
    const QRect area = on->availableGeometry();
    const PixelRect fitted =
        FitOnScreen({at.x(), at.y(), width(), height()},
                    {area.x(), area.y(), area.width(), area.height()});
    if (QPoint(fitted.left, fitted.top) != at) move(fitted.left, fitted.top);
  }
  update();
}

// Everything the window keeps drawn is drawn again for the screen it is on now; true when
// that screen's density differs from the one drawn for.
bool CharacterWindow::AdoptRatio() {
  const qreal ratio = std::max<qreal>(1, devicePixelRatio());
  if (ratio == ratio_) return false;
  ratio_ = ratio;
  DrawAnew();
  return true;
}

QRect CharacterWindow::OnCanvas(const QRect& area) const {
  const qreal density = Density();
  if (density == 1) return area;
  return QRectF(area.x() * density, area.y() * density, area.width() * density,
                area.height() * density)
      .toAlignedRect();
}

const QPixmap& CharacterWindow::Asset(const std::string& file) {
  auto found = assets_.find(file);
  if (found != assets_.end()) return found->second;
  const QString path = QString::fromStdString(FindAsset(program_.folders, file).string());
  // Larger than her pictures' own size, on any screen, they come from the copies drawn at
  // twice the size.
  const qreal density = Density();
  const QPixmap pixmap =
      QPixmap::fromImage(density > 1 ? ReadImageForRatio(path, density) : ReadImage(path));
  return assets_[file] = pixmap;
}

bool CharacterWindow::TakeTextLook() {
  const Tocotte& t = program_.tocotte;
  TextLook& shown = text_shown_;
  if (shown.message == t.Message && shown.message_front == t.Messageft &&
      shown.font_name == t.FName && shown.colour == t.FColor && shown.bold == t.FStyleBold &&
      shown.italic == t.FStyleItalic && shown.font_size == t.FSize) {
    return false;
  }
  shown = {t.Message, t.Messageft, t.FName, t.FColor, t.FStyleBold, t.FStyleItalic, t.FSize};
  return true;
}

CharacterWindow::ClockHands CharacterWindow::Hands() const {
  const Tocotte& t = program_.tocotte;
  return {t.clock_hour_hand_x,   t.clock_hour_hand_y,   t.clock_minute_hand_x,
          t.clock_minute_hand_y, t.clock_second_hand_x, t.clock_second_hand_y};
}

// Her line is laid out once per change and kept as a picture: the frames change far more
// often than the words.
void CharacterWindow::RenderText() {
  const Tocotte& t = program_.tocotte;
  text_blank_ = t.Message.empty() && t.Messageft.empty();
  // At the screen's resolution: on a dense screen the letters get its finer pixels.
  text_layer_ = QPixmap((QSizeF(kTextLayer.size()) * Density()).toSize());
  text_layer_.setDevicePixelRatio(Density());
  text_layer_.fill(Qt::transparent);
  QPainter painter(&text_layer_);
  const int flags = Qt::AlignLeft | Qt::AlignTop;
  const QFont font = MessageFont(t);
  // Broken by the program's own rules: no line starts with a closing bracket or a comma.
  auto lines = [&font](const std::string& text) {
    return LinesInWidth(font, QString::fromStdString(text), kSpeechArea.width()).join(u'\n');
  };
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(1, 1), kSpeechArea.size()), flags, lines(t.Message));
  painter.setPen(QColor::fromRgb(StoredColorToRgb(t.FColor)));
  painter.drawText(QRect(QPoint(0, 0), kSpeechArea.size()), flags, lines(t.Messageft));
}

bool CharacterWindow::Seen() const {
  const QWindow* window = windowHandle();
  return !covered_ && window != nullptr && window->isExposed() && !isMinimized();
}

void CharacterWindow::SetCovered(bool covered) {
  if (covered == covered_) return;
  covered_ = covered;
  if (!covered_ && behind_) Sync();
}

void CharacterWindow::CatchUp() {
  behind_ = false;
  faces_shown_ = program_.toolbar.face;
  hands_shown_ = Hands();
  if (TakeTextLook()) RenderText();
  frame_shown_ = program_.tocotte.AnimeFrame;
  if (const QImage* frame = images_.Find(frame_shown_, Density())) last_frame_ = *frame;
  Compose(Whole());
}

// Only what changed is repainted: most of the time a frame of hers or the second hand.
void CharacterWindow::Sync() {
  if (caption_shown_ != program_.tocotte.Caption) {
    caption_shown_ = program_.tocotte.Caption;
    setWindowTitle(QString::fromStdString(caption_shown_));
  }
  if (program_.preferences.her_size_percent != chosen_size_) TakeSize();
  if (!Seen()) {
    behind_ = true;
    return;
  }
  if (behind_) {
    CatchUp();
    PutOnScreen(Whole());
    return;
  }
  QRegion dirty;
  if (faces_shown_ != program_.toolbar.face) {
    faces_shown_ = program_.toolbar.face;
    dirty += kToolbar;
  }
  if (TakeTextLook()) {
    RenderText();
    dirty += kTextLayer;
    // What she says, for a screen reader.
    setAccessibleDescription(QString::fromStdString(program_.tocotte.Message));
    QAccessibleEvent said(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&said);
  }
  if (program_.tocotte.AnimeFrame != frame_shown_) {
    frame_shown_ = program_.tocotte.AnimeFrame;
    if (const QImage* frame = images_.Find(frame_shown_, Density())) {
      QRect changed = ChangedArea(last_frame_, *frame);
      if (frame->devicePixelRatio() != 1) {
        changed = InWindowPixels(changed, frame->devicePixelRatio());
      }
      dirty += changed.translated(kPicture.topLeft());
      last_frame_ = *frame;
    }
  }
  if (const ClockHands hands = Hands(); hands != hands_shown_) {
    hands_shown_ = hands;
    dirty += kClock;
  }
  if (!dirty.isEmpty()) {
    if (!IsWholeNumber(Density())) dirty = WidenedForFractionalRatio(dirty, Whole());
    Compose(dirty);
    PutOnScreen(dirty);
  }
}

void CharacterWindow::Compose(const QRegion& dirty) {
  const qreal density = Density();
  if (density == 1) {
    for (const QRect& part : dirty) {
      PaintInBands(canvas_painter_, part,
                   [this](const QRect& band) { PaintBand(canvas_painter_, band); });
    }
    return;
  }
  // Bands of fewer rows of the window's, overlapping by a row so that at a fractional ratio
  // no screen row falls between two of them. Whatever a band draws is drawn whole, so a row
  // drawn twice comes out the same.
  const int rows = std::max(1, static_cast<int>(kDenseBandDeviceRows / density));
  for (const QRect& part : dirty) {
    for (int top = part.top(); top <= part.bottom(); top += rows) {
      const QRect band = part & QRect(part.left(), top - 1, part.width(), rows + 2);
      canvas_painter_.setClipRect(band);
      PaintBand(canvas_painter_, band);
    }
  }
}

// Put on the screen at once rather than through a posted update: most wakes of the program
// are for this one change, and a posted event would wake the loop a second time for it. The
// pixels go straight into the window's backing store, which Qt's own painting of a widget
// would also do, at several times the cost for a patch this small.
void CharacterWindow::PutOnScreen(const QRegion& dirty) {
  QBackingStore* store = backingStore();
  QWindow* window = windowHandle();
  if (store == nullptr || window == nullptr || !window->isExposed()) return;  // painted on exposure
  const QRegion shown = InWindow(dirty);
  store->beginPaint(shown);
  QPaintDevice* device = store->paintDevice();
  auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
  // An opaque RGB32 pixel is also a valid premultiplied ARGB32 one.
  const bool same_pixels = image != nullptr && image->size() == canvas_.size() &&
                           (image->format() == QImage::Format_RGB32 ||
                            image->format() == QImage::Format_ARGB32_Premultiplied);
  if (same_pixels) {
    for (const QRect& part : dirty) {
      const QRect rect = OnCanvas(part) & canvas_.rect();
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(image->scanLine(y) + rect.left() * 4,
                    canvas_.constScanLine(y) + rect.left() * 4,
                    static_cast<std::size_t>(rect.width()) * 4);
      }
    }
  } else {  // drawn for a screen of another density, or another format: a painter converts
    QPainter painter(device);
    if (Density() == 1) {
      for (const QRect& part : dirty) painter.drawImage(part.topLeft(), canvas_, part);
    } else {
      painter.setClipRegion(shown);
      painter.drawImage(QRectF(rect()), canvas_, QRectF(canvas_.rect()));
    }
  }
  store->endPaint();
  store->flush(shown, window);
}

// The face with the hour and minute hands changes once a minute and is kept as a picture;
// the second hand is drawn over it, so it never damages the others.
void CharacterWindow::DrawClock(QPainter& painter) {
  const Tocotte& t = program_.tocotte;
  const QPointF centre = OnClock(-1, 0);
  const ClockHands hands = Hands();
  const auto minute_hands_end = hands.begin() + 4;
  if (clock_layer_.isNull() || !std::equal(hands.begin(), minute_hands_end, layer_hands_.begin())) {
    layer_hands_ = hands;
    clock_layer_ = QPixmap((QSizeF(kClock.size()) * Density()).toSize());
    clock_layer_.setDevicePixelRatio(Density());
    QPainter layer(&clock_layer_);
    // A dense screen has the pixels for hands without steps.
    if (Density() > 1) layer.setRenderHint(QPainter::Antialiasing);
    layer.translate(-kClock.topLeft());
    layer.drawPixmap(kClock.topLeft(), Asset("tokei.bmp"));
    const QColor ink = palette().color(QPalette::WindowText);
    layer.setPen(QPen(ink, 1));
    layer.drawPoint(centre);
    layer.setPen(QPen(ink, 2));
    layer.drawLine(centre, OnClock(t.clock_hour_hand_x, t.clock_hour_hand_y));
    layer.setPen(QPen(ink, 1));
    layer.drawLine(centre, OnClock(t.clock_minute_hand_x, t.clock_minute_hand_y));
  }
  painter.drawPixmap(kClock.topLeft(), clock_layer_);
  if (t.clock_second_hand_x != 999) {
    painter.setRenderHint(QPainter::Antialiasing, Density() > 1);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.drawLine(centre, OnClock(t.clock_second_hand_x, t.clock_second_hand_y));
  }
}

// A window moved to a screen of another density is painted anew, and that is where the move
// shows when no event tells of it.
void CharacterWindow::paintEvent(QPaintEvent* event) {
  AdoptRatio();
  // Exposed again after a while unseen: the whole window is drawn as she is now.
  if (behind_) {
    CatchUp();
    update();
  }
  QPainter painter(this);
  if (Density() == 1) {
    for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), canvas_, part);
  } else {  // the painter keeps to the region
    painter.drawImage(QRectF(rect()), canvas_, QRectF(canvas_.rect()));
  }
}

void CharacterWindow::PaintBand(QPainter& painter, const QRect& dirty) {
  if (!kPicture.contains(dirty) && !kClock.contains(dirty)) {
    // Below and beside the bordered area the window shows the border's own colour, so the
    // frame reads as one piece.
    const QImage bottom = Asset("wakuD.bmp").toImage();
    painter.fillRect(dirty, bottom.isNull() ? QColor(0xf4, 0xe8, 0xf0)
                                            : bottom.pixelColor(bottom.width() / 2,
                                                                bottom.height() / 2));
    for (const BorderPlace& border : kBorders) painter.drawPixmap(border.at, Asset(border.file));
    for (const ButtonPlace& place : kButtons) {
      const int face = program_.toolbar.Face(place.button);
      painter.drawPixmap(place.rect.topLeft(),
                         Asset(place.file_prefix + std::to_string(face) + ".bmp"));
    }
  }
  if (dirty.intersects(kClock)) DrawClock(painter);
  if (dirty.intersects(kPicture)) {
    if (!last_frame_.isNull()) painter.drawImage(kPicture.topLeft(), last_frame_);
    // Most frames come with no line: blending a clear layer over them would change nothing.
    if (!text_blank_) painter.drawPixmap(kTextLayer.topLeft(), text_layer_);
  }
}

std::optional<ToolbarButton> CharacterWindow::ButtonAt(const QPoint& point) const {
  for (const ButtonPlace& place : kButtons) {
    if (place.rect.contains(point)) return place.button;
  }
  return std::nullopt;
}

// Clicks are taken at her pictures' own size, whatever her size on the screen.
void CharacterWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = FromWindow(event->position());
  if (auto button = ButtonAt(at)) {
    pressed_ = button;
    OnToolbarPress(program_, *button, ToMouseButton(event->button()));
  } else if (kClock.contains(at)) {
    if (event->button() == Qt::LeftButton) ClockMouseDown(program_);
  } else if (program_.tocotte.Mune1Enabled && kChest.contains(at)) {
    ChestMouseDown(program_, ToMouseButton(event->button()));
  } else if (kSpeechArea.translated(kPictureOrigin).contains(at)) {
    MessageMouseDown(program_, ToMouseButton(event->button()), at.x(), at.y());
  } else if (kPicture.contains(at)) {
    const QPoint in_picture = at - kPictureOrigin;
    PictureMouseDown(program_, ToMouseButton(event->button()), in_picture.x(), in_picture.y());
  } else if (event->button() == Qt::LeftButton) {
    // Her border frame: dragging it moves the window. The window system moves it where it
    // can (Wayland included); otherwise the window follows the pointer.
    QWindow* window = windowHandle();
    if (window == nullptr || !window->startSystemMove()) {
      held_at_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    return;
  }
  after_event_();
}

// The menu key and Shift+F10 open the menu that a left click on her picture would.
void CharacterWindow::keyPressEvent(QKeyEvent* event) {
  const bool menu_key = event->key() == Qt::Key_Menu ||
                        (event->key() == Qt::Key_F10 && event->modifiers() & Qt::ShiftModifier);
  if (!menu_key) {
    QWidget::keyPressEvent(event);
    return;
  }
  PictureMouseDown(program_, MouseButton::kLeft, 0, 0);
  after_event_();
}

void CharacterWindow::mouseMoveEvent(QMouseEvent* event) {
  if (held_at_) move(event->globalPosition().toPoint() - *held_at_);
}

// The release belongs to the button that was pressed, wherever the pointer is now.
void CharacterWindow::mouseReleaseEvent(QMouseEvent* event) {
  held_at_.reset();
  if (!pressed_) return;
  const ToolbarButton button = *pressed_;
  pressed_.reset();
  OnToolbarRelease(program_, button, ToMouseButton(event->button()));
  after_event_();
}

bool CharacterWindow::event(QEvent* event) {
  const bool new_screen = event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                          || event->type() == QEvent::DevicePixelRatioChange
#endif
      ;
  if (new_screen) {
    const bool handled = QWidget::event(event);
    if (AdoptRatio()) update();
    TakeSize();
    return handled;
  }
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip;
    const QPoint at = FromWindow(help->pos());
    if (auto button = ButtonAt(at)) {
      tip = QString::fromStdString(ToolbarToolTip(program_, *button));
    } else if (kClock.contains(at)) {
      tip = QString::fromStdString(ClockToolTip(program_));
    }
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

// The close box, the immediate exit and the end of the session all come here.
void CharacterWindow::closeEvent(QCloseEvent* event) {
  UnloadMainWindow(program_);
  event->accept();
}

void CharacterWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnMainWindowResized(program_);
  after_event_();
}

void CharacterWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  OnMainWindowExposed(program_);
  after_event_();
}

}  // namespace tocotte
