#include "platform/form_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QTextCursor>
#include <algorithm>

#include "platform/banded_scroll_bar.h"
#include "platform/read_image.h"
#include "platform/text_lines.h"

namespace tocotte {
namespace {

QRect ToPixels(const TwipsRect& rect) {
  return QRect(rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
               rect.height / kTwipsPerPixel);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool IsFixed(BorderStyle border) {
  return border == BorderStyle::kFixedSingle || border == BorderStyle::kFixedDialog ||
         border == BorderStyle::kFixedToolWindow;
}

Qt::WindowFlags FlagsFor(const FormDescription& description) {
  Qt::WindowFlags flags = Qt::Window;
  switch (description.border) {
    case BorderStyle::kNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    case BorderStyle::kFixedDialog:
      flags = Qt::Dialog;
      break;
    case BorderStyle::kFixedToolWindow:
    case BorderStyle::kSizableToolWindow:
      flags = Qt::Tool;
      break;
    case BorderStyle::kFixedSingle:
    case BorderStyle::kSizable:
      break;
  }
  // The title bar shows only the buttons the form has: a window of fixed size is never
  // maximised, and a dialog or tool window has no minimise button either. Without these
  // hints a window manager gives every window all three.
  const bool fixed = IsFixed(description.border);
  const bool plain = description.border == BorderStyle::kFixedSingle ||
                     description.border == BorderStyle::kSizable;
  const bool min_button = description.min_button && plain;
  const bool max_button = description.max_button && plain && !fixed;
  if (description.border != BorderStyle::kNone && (!min_button || !max_button)) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (min_button) flags |= Qt::WindowMinimizeButtonHint;
    if (max_button) flags |= Qt::WindowMaximizeButtonHint;
  }
  // A tool window is the kind the desktop keeps out of its task bar.
  if (!description.show_in_task_bar) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
  if (description.stays_on_top) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// A classic option button stays on when clicked again; Qt's would turn off once the group no
// longer enforces exclusivity, which it must not (the form has to be able to clear them all).
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override { setChecked(true); }
};

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::kLeft;
    case Qt::RightButton:
      return MouseButton::kRight;
    case Qt::MiddleButton:
      return MouseButton::kMiddle;
    default:
      return std::nullopt;
  }
}

// The character a key press types, as a classic key-press handler sees it; 0 for keys that
// type nothing (arrows, shift), which such a handler never hears of.
int CharacterCode(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  const QList<uint> code = key.text().toUcs4();
  return code.isEmpty() ? 0 : static_cast<int>(code.front());
}

// How many rows left the front of `shown` if `rows` is what remains followed by rows
// appended after it; nullopt when the rows changed some other way.
std::optional<std::size_t> TrimmedFront(const std::vector<std::string>& shown,
                                        const std::vector<std::string>& rows) {
  if (shown.empty()) return 0;
  if (rows.empty()) return shown.size();
  // Repeated rows can make a start look right and go wrong later; after a few such starts a
  // rebuild is cheaper than looking further.
  int false_starts = 0;
  for (std::size_t k = shown.size() > rows.size() ? shown.size() - rows.size() : 0;
       k < shown.size() && false_starts < 8; ++k) {
    if (shown[k] != rows.front()) continue;
    if (std::equal(shown.begin() + static_cast<std::ptrdiff_t>(k), shown.end(), rows.begin())) {
      return k;
    }
    ++false_starts;
  }
  return std::nullopt;
}

// A list delegate that lays a row's text out itself: the style draws the row (selection,
// colours) without its text, and the painter is left set for the text in the row's colours.
class OwnTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  struct Row {
    QStyleOptionViewItem item;
    QString text;
    QRect area;  // where the text goes
  };
  // Call painter->restore() once the text is drawn.
  Row DrawRowWithoutText(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    Row row{option, {}, {}};
    initStyleOption(&row.item, index);
    row.text = row.item.text;
    row.item.text.clear();
    const QWidget* widget = row.item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row.item, painter, widget);
    row.area = style->subElementRect(QStyle::SE_ItemViewItemText, &row.item, widget);
    painter->save();
    painter->setFont(row.item.font);
    const bool selected = row.item.state & QStyle::State_Selected;
    painter->setPen(row.item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    return row;
  }
};

// A list row drawn with its tab at the list's one tab stop, as a classic list box given a tab
// stop shows it; the row's look (selection, colours) is the style's own.
class TabStopDelegate : public OwnTextDelegate {
 public:
  TabStopDelegate(int tab_px, QObject* parent) : OwnTextDelegate(parent), tab_px_(tab_px) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const Row row = DrawRowWithoutText(painter, option, index);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(tab_px_);
    painter->drawText(row.area, row.text, layout);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Wide enough for the text laid out with the tab stop, for the sideways scroll bar.
    const QString text = index.data(Qt::DisplayRole).toString();
    const int tab = text.indexOf(u'\t');
    if (tab >= 0) {
      const QFontMetrics metrics(option.font);
      size.setWidth(std::max(tab_px_, metrics.horizontalAdvance(text.left(tab))) +
                    metrics.horizontalAdvance(text.mid(tab + 1)) + 8);
    }
    return size;
  }

 private:
  int tab_px_;
};

// A list row broken into lines at the list's width, so that a long row reads whole without
// scrolling sideways; its later lines hang under the words after the speaker's name.
class WrappingRowDelegate : public OwnTextDelegate {
 public:
  explicit WrappingRowDelegate(QListView* list) : OwnTextDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const Row row = DrawRowWithoutText(painter, option, index);
    const Wrapped& wrapped = Lines(row.text, row.item.font);
    const QFontMetrics metrics(row.item.font);
    const QRect& area = row.area;
    int y = area.top() + (area.height() - metrics.lineSpacing() * wrapped.lines.size()) / 2;
    for (qsizetype i = 0; i < wrapped.lines.size(); ++i) {
      const int x = area.left() + TextMargin() + (i > 0 ? wrapped.indent : 0);
      painter->drawText(QPoint(x, y + metrics.ascent()), wrapped.lines[i]);
      y += metrics.lineSpacing();
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text = QStringLiteral("X");
    QSize size = QStyledItemDelegate::sizeHint(item, index);
    const auto lines = static_cast<int>(Lines(text, item.font).lines.size());
    size.setHeight(size.height() + (lines - 1) * QFontMetrics(item.font).lineSpacing());
    size.setWidth(list_->viewport()->width());
    return size;
  }

  // Where each row breaks, as drawn now: what a layout check compares with the list's width.
  QStringList LinesOf(const QString& row) const { return Lines(row, list_->font()).lines; }
  int TextWidth() const { return list_->viewport()->width() - 2 * TextMargin(); }

 private:
  struct Wrapped {
    QStringList lines;
    int indent = 0;
  };

  // The room the style leaves on each side of an item's text.
  int TextMargin() const {
    return list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  }

  // Rows are laid out again on every change of the list's width; each is broken once.
  const Wrapped& Lines(const QString& text, const QFont& font) const {
    const int width = std::max(1, TextWidth());
    if (width != cached_width_ || font != cached_font_) {
      cache_.clear();
      cached_width_ = width;
      cached_font_ = font;
    }
    auto found = cache_.find(text);
    if (found != cache_.end()) return found->second;
    // A log trimmed at its top leaves rows behind here; a long run must not keep them all.
    if (cache_.size() > kCachedRows) cache_.clear();
    Wrapped wrapped;
    wrapped.indent = HangingIndentPx(font, text, width);
    wrapped.lines = LinesInWidth(font, text, width, width - wrapped.indent);
    return cache_.emplace(text, std::move(wrapped)).first->second;
  }

  static constexpr std::size_t kCachedRows = 4000;
  QListView* list_;
  mutable std::map<QString, Wrapped> cache_;
  mutable int cached_width_ = -1;
  mutable QFont cached_font_;
};

// A picture file as the widget's screen shows it: on a dense screen from its copy drawn at
// twice the size. Null when it cannot be read.
QPixmap PictureFor(const QWidget& widget, const std::string& path) {
  if (path.empty()) return {};
  const qreal ratio = std::max<qreal>(1, widget.devicePixelRatioF());
  return QPixmap::fromImage(ratio > 1 ? ReadImageForRatio(Q(path), ratio) : ReadImage(Q(path)));
}

// What a screen reader calls a control: its caption; for a control whose text is what the user
// types or reads (a text box, a list), or one without a caption, its tool tip; else its name.
QString AccessibleName(ControlKind kind, const std::string& name, const ControlState& state) {
  const bool text_is_content = kind == ControlKind::kTextBox ||
                               kind == ControlKind::kMultiLineTextBox ||
                               kind == ControlKind::kListBox || kind == ControlKind::kComboBox;
  if (!text_is_content && !state.text.empty()) return Q(state.text);
  if (!state.tool_tip.empty()) return Q(state.tool_tip);
  return Q(name);
}

// The controls that take the keyboard, in the order a reader's eye takes them: by rows from the
// top, and left to right within a row.
void SetTabOrderByReading(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->focusPolicy() & Qt::TabFocus && child->isWindow() == false &&
        !child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_")) {
      stops.push_back(child);
    }
  }
  auto place = [window](QWidget* w) { return w->mapTo(window, QPoint(0, 0)); };
  std::stable_sort(stops.begin(), stops.end(),
                   [&](QWidget* a, QWidget* b) { return place(a).y() < place(b).y(); });
  // Controls whose tops lie within half a line of a row's first are in that row.
  constexpr int kRowPx = 8;
  for (auto row = stops.begin(); row != stops.end();) {
    const int top = place(*row).y();
    auto end = std::find_if(row, stops.end(), [&](QWidget* w) { return place(w).y() - top >= kRowPx; });
    std::stable_sort(row, end, [&](QWidget* a, QWidget* b) { return place(a).x() < place(b).x(); });
    row = end;
  }
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace

QStringList WrappedRowLines(const QListWidget& list, int row) {
  const auto* wrapping = dynamic_cast<const WrappingRowDelegate*>(list.itemDelegate());
  const QListWidgetItem* item = list.item(row);
  if (!item) return {};
  if (!wrapping) return {item->text()};
  return wrapping->LinesOf(item->text());
}

int WrappedRowWidth(const QListWidget& list) {
  const auto* wrapping = dynamic_cast<const WrappingRowDelegate*>(list.itemDelegate());
  return wrapping ? wrapping->TextWidth() : list.viewport()->width();
}

FormWindow::FormWindow(Form& form, EventSink on_event,
                       const std::map<std::string, CustomFactory, std::less<>>& custom)
    : QWidget(nullptr, FlagsFor(form.description())), form_(form), on_event_(std::move(on_event)) {
  const FormDescription& description = form.description();
  setObjectName(Q(description.name));
  const QSize inside(description.width_twips / kTwipsPerPixel,
                     description.height_twips / kTwipsPerPixel);
  if (IsFixed(description.border)) {
    setFixedSize(inside);
  } else {
    resize(inside);
  }

  controls_.reserve(description.controls.size());
  for (const ControlDescription& described : description.controls) {
    const auto factory = custom.find(described.name);
    QWidget* widget = MakeWidget(described, factory == custom.end() ? nullptr : &factory->second);
    widget->setParent(this);
    widget->setObjectName(Q(ControlKey(described.name, described.index)));
    QWidget* mouse_target = widget;
    if (auto* scrolling = qobject_cast<QAbstractScrollArea*>(widget)) {
      mouse_target = scrolling->viewport();
    }
    controls_.push_back(Control{described.kind, described.name, described.index,
                                ControlKey(described.name, described.index), described.container,
                                &form.Control(described.name, described.index), widget,
                                mouse_target, Shown{}});
  }
  // A frame may be described after what it holds, so the controls move in once all exist.
  for (Control& control : controls_) {
    if (control.container.empty()) continue;
    for (const Control& frame : controls_) {
      if (frame.key == control.container && &frame != &control) {
        control.widget->setParent(frame.widget);
        break;
      }
    }
  }
  for (std::size_t at = 0; at < controls_.size(); ++at) Connect(at);
  Sync();
  SetTabOrderByReading(this);
}

QWidget* FormWindow::MakeWidget(const ControlDescription& described, const CustomFactory* factory) {
  QWidget* widget = nullptr;
  switch (described.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel;
      if (described.framed) {
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setMargin(1);
      }
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::kButton:
      widget = new QPushButton;
      // Buttons tell the program where the pointer rests (the launcher names the slot's entry).
      widget->setMouseTracking(true);
      break;
    case ControlKind::kTextBox: {
      auto* box = new QLineEdit;
      box->setReadOnly(described.read_only);
      widget = box;
      break;
    }
    case ControlKind::kMultiLineTextBox:
      widget = new QPlainTextEdit;
      break;
    case ControlKind::kListBox: {
      auto* list = new QListWidget;
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // Long rows are read by scrolling sideways, not cut short with an ellipsis.
      list->setTextElideMode(Qt::ElideNone);
      list->setVerticalScrollBar(new BandedScrollBar(Qt::Vertical));
      list->setHorizontalScrollBar(new BandedScrollBar(Qt::Horizontal));
      if (described.wrap_rows) {
        list->setItemDelegate(new WrappingRowDelegate(list));
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      } else {
        list->setUniformItemSizes(true);
      }
      widget = list;
      break;
    }
    case ControlKind::kComboBox: {
      auto* box = new QComboBox;
      // A classic combo box takes typed text; a drop-down list only offers its rows.
      box->setEditable(!described.list_only);
      box->setInsertPolicy(QComboBox::NoInsert);
      widget = box;
      break;
    }
    case ControlKind::kCheckBox:
      widget = new QCheckBox;
      break;
    case ControlKind::kOptionButton: {
      auto* option = new OptionButton;
      // The window keeps the options of one container exclusive itself, as the form does.
      option->setAutoExclusive(false);
      widget = option;
      break;
    }
    case ControlKind::kPicture: {
      auto* picture = new QLabel;
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      picture->setScaledContents(described.stretch);
      widget = picture;
      break;
    }
    case ControlKind::kFrame: {
      auto* frame = new QGroupBox;
      // Drawn by a style sheet: the style's own group-box frame is a picture it reads by file
      // name, which makes Qt load every image plugin to find its reader.
      frame->setStyleSheet(
          "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.7em; }"
          "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
      widget = frame;
      break;
    }
    case ControlKind::kScrollBar: {
      const bool across = described.rect.width > described.rect.height;
      auto* bar = new QScrollBar(across ? Qt::Horizontal : Qt::Vertical);
      // A classic bar may run from a larger minimum down to a smaller maximum.
      bar->setRange(std::min(described.min, described.max), std::max(described.min, described.max));
      bar->setInvertedAppearance(described.min > described.max);
      widget = bar;
      break;
    }
    case ControlKind::kCustom:
      if (factory && *factory) widget = (*factory)(described);
      if (!widget) widget = new QWidget;
      break;
  }

  const FontSpec& font = described.font;
  if (!font.name.empty() || font.size_points > 0 || font.bold || font.italic) {
    QFont shown = widget->font();
    if (!font.name.empty()) shown.setFamily(Q(font.name));
    if (font.size_points > 0) shown.setPointSizeF(font.size_points);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    widget->setFont(shown);
  }
  return widget;
}

void FormWindow::Connect(std::size_t at) {
  Control& control = controls_[at];
  control.widget->installEventFilter(this);
  if (control.mouse_target != control.widget) control.mouse_target->installEventFilter(this);

  // Each handler records what the widget now shows before telling the program, so a Sync from
  // inside the sink sees no difference unless the program decided otherwise.
  switch (control.kind) {
    case ControlKind::kButton:
      connect(static_cast<QPushButton*>(control.widget), &QPushButton::clicked, this,
              [this, at] { Send(Event(FormEventKind::kClick, controls_[at])); });
      break;
    case ControlKind::kCheckBox: {
      auto* box = static_cast<QCheckBox*>(control.widget);
      connect(box, &QCheckBox::clicked, this, [this, at, box] {
        const int value = box->checkState() == Qt::Checked ? 1 : 0;
        controls_[at].shown.value = value;
        FormEvent event = Event(FormEventKind::kClick, controls_[at]);
        event.value = value;
        Send(event);
      });
      break;
    }
    case ControlKind::kOptionButton:
      connect(static_cast<QRadioButton*>(control.widget), &QRadioButton::clicked, this, [this, at] {
        for (Control& other : controls_) {
          if (other.kind != ControlKind::kOptionButton ||
              other.container != controls_[at].container || &other == &controls_[at]) {
            continue;
          }
          const QSignalBlocker blocker(other.widget);
          static_cast<QRadioButton*>(other.widget)->setChecked(false);
          other.shown.value = 0;
        }
        controls_[at].shown.value = 1;
        FormEvent event = Event(FormEventKind::kClick, controls_[at]);
        event.value = 1;
        Send(event);
      });
      break;
    case ControlKind::kTextBox: {
      auto* box = static_cast<QLineEdit*>(control.widget);
      connect(box, &QLineEdit::textEdited, this, [this, at](const QString& text) {
        controls_[at].shown.text = text.toStdString();
        FormEvent event = Event(FormEventKind::kTextChanged, controls_[at]);
        event.text = controls_[at].shown.text;
        Send(event);
      });
      connect(box, &QLineEdit::returnPressed, this, [this, at, box] {
        FormEvent event = Event(FormEventKind::kEnter, controls_[at]);
        event.text = box->text().toStdString();
        Send(event);
      });
      break;
    }
    case ControlKind::kMultiLineTextBox: {
      auto* box = static_cast<QPlainTextEdit*>(control.widget);
      connect(box, &QPlainTextEdit::textChanged, this, [this, at, box] {
        controls_[at].shown.text = box->toPlainText().toStdString();
        FormEvent event = Event(FormEventKind::kTextChanged, controls_[at]);
        event.text = controls_[at].shown.text;
        Send(event);
      });
      break;
    }
    case ControlKind::kListBox: {
      // The selection, not the current row: a list taking the focus makes its first row
      // current without the user choosing anything.
      auto* list = static_cast<QListWidget*>(control.widget);
      connect(list, &QListWidget::itemSelectionChanged, this, [this, at, list] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        const int row = selected.isEmpty() ? -1 : list->row(selected.front());
        controls_[at].shown.list_index = row;
        FormEvent event = Event(FormEventKind::kListSelect, controls_[at]);
        event.row = row;
        Send(event);
      });
      break;
    }
    case ControlKind::kComboBox: {
      auto* box = static_cast<QComboBox*>(control.widget);
      if (QLineEdit* edit = box->lineEdit()) {
        connect(edit, &QLineEdit::textEdited, this, [this, at](const QString& text) {
          controls_[at].shown.text = text.toStdString();
          FormEvent event = Event(FormEventKind::kTextChanged, controls_[at]);
          event.text = controls_[at].shown.text;
          Send(event);
        });
        connect(edit, &QLineEdit::returnPressed, this, [this, at, edit] {
          FormEvent event = Event(FormEventKind::kEnter, controls_[at]);
          event.text = edit->text().toStdString();
          Send(event);
        });
      }
      connect(box, &QComboBox::activated, this, [this, at, box](int row) {
        controls_[at].shown.list_index = row;
        controls_[at].shown.text = box->currentText().toStdString();
        FormEvent event = Event(FormEventKind::kListSelect, controls_[at]);
        event.row = row;
        Send(event);
      });
      break;
    }
    case ControlKind::kScrollBar:
      connect(static_cast<QScrollBar*>(control.widget), &QScrollBar::valueChanged, this,
              [this, at](int value) {
                controls_[at].shown.value = value;
                FormEvent event = Event(FormEventKind::kChange, controls_[at]);
                event.value = value;
                Send(event);
              });
      break;
    default:
      break;
  }
}

FormEvent FormWindow::Event(FormEventKind kind, const Control& control) const {
  FormEvent event;
  event.kind = kind;
  event.form = form_.name();
  event.control = control.name;
  event.index = control.index;
  return event;
}

void FormWindow::Send(const FormEvent& event) {
  if (on_event_) on_event_(event);
}

void FormWindow::Sync() {
  // The sink may run the program, which may ask every window to catch up, this one included.
  if (syncing_) {
    sync_again_ = true;
    return;
  }
  syncing_ = true;
  do {
    sync_again_ = false;
    SyncOnce();
  } while (sync_again_);
  syncing_ = false;
}

void FormWindow::SyncOnce() {
  if (shown_caption_ != form_.caption) {
    shown_caption_ = form_.caption;
    setWindowTitle(Q(shown_caption_));
  }
  for (Control& control : controls_) SyncControl(control, *control.state);
  if (isVisible()) HonourFocusRequest();
}

void FormWindow::SyncControl(Control& control, ControlState& state) {
  Shown& shown = control.shown;
  QWidget* widget = control.widget;
  const bool all = !shown.known;
  shown.known = true;
  if (all || shown.text != state.text || shown.tool_tip != state.tool_tip) {
    widget->setAccessibleName(AccessibleName(control.kind, control.name, state));
  }

  if (all || shown.rect != state.rect) {
    shown.rect = state.rect;
    widget->setGeometry(ToPixels(state.rect));
  }
  if (all || shown.visible != state.visible) {
    shown.visible = state.visible;
    widget->setVisible(state.visible);
  }
  if (shown.enabled != state.enabled) {
    shown.enabled = state.enabled;
    widget->setEnabled(state.enabled);
  }
  if (shown.tool_tip != state.tool_tip) {
    shown.tool_tip = state.tool_tip;
    widget->setToolTip(Q(state.tool_tip));
  }
  if (shown.fore_color != state.fore_color || shown.back_color != state.back_color) {
    SyncColors(control, state);
  }

  const QSignalBlocker blocker(widget);
  switch (control.kind) {
    case ControlKind::kLabel:
      if (all || shown.text != state.text) static_cast<QLabel*>(widget)->setText(Q(state.text));
      break;
    case ControlKind::kButton:
      if (all || shown.text != state.text || shown.picture != state.picture ||
          shown.picture_version != state.picture_version) {
        SyncButtonFace(static_cast<QAbstractButton*>(widget), state);
      }
      break;
    case ControlKind::kCheckBox:
      if (all || shown.text != state.text) static_cast<QCheckBox*>(widget)->setText(Q(state.text));
      if (all || shown.value != state.value) {
        static_cast<QCheckBox*>(widget)->setCheckState(state.value == 0   ? Qt::Unchecked
                                                       : state.value == 1 ? Qt::Checked
                                                                          : Qt::PartiallyChecked);
      }
      break;
    case ControlKind::kOptionButton:
      if (all || shown.text != state.text) {
        static_cast<QRadioButton*>(widget)->setText(Q(state.text));
      }
      if (all || shown.value != state.value) {
        static_cast<QRadioButton*>(widget)->setChecked(state.value != 0);
      }
      break;
    case ControlKind::kFrame:
      if (all || shown.text != state.text) static_cast<QGroupBox*>(widget)->setTitle(Q(state.text));
      break;
    case ControlKind::kTextBox:
      if (all || shown.text != state.text) {
        auto* box = static_cast<QLineEdit*>(widget);
        // Setting what the box already holds would still move the cursor to the end.
        if (box->text().toStdString() != state.text) box->setText(Q(state.text));
      }
      break;
    case ControlKind::kMultiLineTextBox:
      if (all || shown.text != state.text) {
        auto* box = static_cast<QPlainTextEdit*>(widget);
        if (box->toPlainText().toStdString() != state.text) box->setPlainText(Q(state.text));
      }
      if (shown.scroll_requests != state.scroll_requests()) {
        shown.scroll_requests = state.scroll_requests();
        auto* box = static_cast<QPlainTextEdit*>(widget);
        box->moveCursor(QTextCursor::End);
        box->ensureCursorVisible();
      }
      break;
    case ControlKind::kListBox: {
      const bool rows_changed = all || shown.rows_revision != state.rows_revision();
      const bool index_changed = shown.list_index != state.list_index;
      if (rows_changed) SyncRows(control, state);
      // Rows moving under the selection must not scroll the list away from where the user is
      // reading; only the program choosing another row brings it into view.
      if (rows_changed || index_changed) {
        auto* list = static_cast<QListWidget*>(widget);
        list->setAutoScroll(index_changed);
        SyncListIndex(control, state);
        list->setAutoScroll(true);
      }
      if (shown.scroll_requests != state.scroll_requests()) {
        shown.scroll_requests = state.scroll_requests();
        static_cast<QListWidget*>(widget)->scrollToBottom();
      }
      if (shown.tab_stop_px != state.tab_stop_px) {
        shown.tab_stop_px = state.tab_stop_px;
        auto* list = static_cast<QListWidget*>(widget);
        QAbstractItemDelegate* old = list->itemDelegate();
        list->setItemDelegate(state.tab_stop_px > 0
                                  ? new TabStopDelegate(state.tab_stop_px, list)
                                  : new QStyledItemDelegate(list));
        delete old;
      }
      break;
    }
    case ControlKind::kComboBox: {
      const bool rows_changed = all || shown.rows_revision != state.rows_revision();
      if (rows_changed) SyncRows(control, state);
      if (rows_changed || shown.list_index != state.list_index || shown.text != state.text) {
        SyncListIndex(control, state);
      }
      break;
    }
    case ControlKind::kScrollBar:
      if (all || shown.value != state.value) {
        static_cast<QScrollBar*>(widget)->setValue(state.value);
      }
      break;
    case ControlKind::kPicture:
      if (shown.picture != state.picture || shown.picture_version != state.picture_version) {
        auto* picture = static_cast<QLabel*>(widget);
        if (state.picture.empty()) {
          picture->clear();
        } else {
          picture->setPixmap(PictureFor(*picture, state.picture));
        }
      }
      break;
    case ControlKind::kCustom:
      break;
  }
  shown.text = state.text;
  shown.value = state.value;
  shown.picture = state.picture;
  shown.picture_version = state.picture_version;
}

void FormWindow::SyncButtonFace(QAbstractButton* button, const ControlState& state) {
  // A picture that cannot be read shows as an empty face; the program chooses fallbacks.
  const QPixmap pixmap = PictureFor(*button, state.picture);
  const QSize room = (button->size() - QSize(4, 4)).expandedTo(QSize(1, 1));
  if (pixmap.isNull() || state.text.empty() || button->width() > 2 * button->height()) {
    button->setText(Q(state.text));
    button->setIcon(QIcon(pixmap));
    // A small button shows the picture scaled down inside its edge.
    button->setIconSize(pixmap.isNull() ? QSize()
                                        : pixmap.deviceIndependentSize().toSize().boundedTo(room));
    return;
  }
  // A square button has no room for both side by side: the caption is drawn in the picture's
  // corner, on a light ground, so that it neither hides nor merges with what the picture
  // shows in its middle (an empty slot's "+").
  const qreal ratio = pixmap.devicePixelRatio();
  QPixmap face = pixmap.scaled(room * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  face.setDevicePixelRatio(ratio);
  {
    QPainter painter(&face);
    QFont small = button->font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const QRect label(0, 0, metrics.horizontalAdvance(Q(state.text)) + 3, metrics.height());
    painter.fillRect(label, QColor(255, 255, 255, 210));
    painter.setPen(button->palette().color(QPalette::ButtonText));
    painter.drawText(label, Qt::AlignCenter, Q(state.text));
  }
  button->setText(QString());
  button->setIcon(QIcon(face));
  button->setIconSize(face.deviceIndependentSize().toSize());
}

void FormWindow::SyncRows(Control& control, const ControlState& state) {
  Shown& shown = control.shown;
  const std::vector<std::string>& rows = state.rows();
  shown.rows_revision = state.rows_revision();

  if (control.kind == ControlKind::kComboBox) {
    auto* box = static_cast<QComboBox*>(control.widget);
    box->clear();
    for (const std::string& row : rows) box->addItem(Q(row));
    shown.rows = rows;
    return;
  }

  auto* list = static_cast<QListWidget*>(control.widget);
  const std::optional<std::size_t> trimmed = TrimmedFront(shown.rows, rows);
  if (trimmed && *trimmed < shown.rows.size()) {
    // A log trimmed at the top and added to at the bottom: only those rows change.
    for (std::size_t i = 0; i < *trimmed; ++i) delete list->takeItem(0);
    shown.rows.erase(shown.rows.begin(),
                     shown.rows.begin() + static_cast<std::ptrdiff_t>(*trimmed));
    for (std::size_t i = shown.rows.size(); i < rows.size(); ++i) {
      list->addItem(Q(rows[i]));
      shown.rows.push_back(rows[i]);
    }
    return;
  }
  if (!trimmed && rows.size() == shown.rows.size()) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] != shown.rows[i]) list->item(static_cast<int>(i))->setText(Q(rows[i]));
    }
    shown.rows = rows;
    return;
  }
  list->clear();
  QStringList all;
  all.reserve(static_cast<qsizetype>(rows.size()));
  for (const std::string& row : rows) all.append(Q(row));
  list->addItems(all);
  shown.rows = rows;
}

void FormWindow::SyncListIndex(Control& control, const ControlState& state) {
  Shown& shown = control.shown;
  shown.list_index = state.list_index;
  const int count = static_cast<int>(shown.rows.size());
  if (control.kind == ControlKind::kComboBox) {
    int row = state.list_index;
    // A box given only its text shows the row that reads so.
    if (row < 0) {
      const auto found = std::find(shown.rows.begin(), shown.rows.end(), state.text);
      if (found != shown.rows.end()) row = static_cast<int>(found - shown.rows.begin());
    }
    auto* box = static_cast<QComboBox*>(control.widget);
    box->setCurrentIndex(row < count ? row : -1);
    if (box->isEditable() && box->currentText().toStdString() != state.text) {
      box->setEditText(Q(state.text));
    }
    shown.text = state.text;
    return;
  }
  auto* list = static_cast<QListWidget*>(control.widget);
  if (state.list_index >= 0 && state.list_index < count) {
    if (list->currentRow() != state.list_index || !list->item(state.list_index)->isSelected()) {
      list->setCurrentRow(state.list_index);
    }
  } else if (list->selectionModel()->hasSelection() || list->currentItem()) {
    list->setCurrentItem(nullptr);
    list->clearSelection();
  }
}

void FormWindow::SyncColors(Control& control, const ControlState& state) {
  control.shown.fore_color = state.fore_color;
  control.shown.back_color = state.back_color;
  // Roles not set here stay inherited, so a colour taken away returns to the default.
  QPalette palette;
  auto color = [](Rgb rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); };
  // A list's or a multi-line box's colours are those of its text area: its scroll bars, drawn
  // with the button and window roles, keep the desktop's colours.
  const bool scrolls =
      control.kind == ControlKind::kListBox || control.kind == ControlKind::kMultiLineTextBox;
  if (state.fore_color) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      if (!scrolls || role == QPalette::Text) palette.setColor(role, color(*state.fore_color));
    }
  }
  if (state.back_color) {
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      if (!scrolls || role == QPalette::Base) palette.setColor(role, color(*state.back_color));
    }
  }
  control.widget->setPalette(palette);
  control.widget->setAutoFillBackground(state.back_color.has_value());
}

bool FormWindow::HonourFocusRequest() {
  if (form_.focus_requests() == focus_requests_done_) return false;
  focus_requests_done_ = form_.focus_requests();
  for (const Control& control : controls_) {
    if (control.key == form_.focus()) {
      control.widget->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

bool FormWindow::FocusFirstTextBox() {
  for (const Control& control : controls_) {
    if ((control.kind == ControlKind::kTextBox || control.kind == ControlKind::kMultiLineTextBox) &&
        control.widget->isVisibleTo(this) && control.widget->isEnabled()) {
      control.widget->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool release = type == QEvent::MouseButtonRelease;
  const bool move = type == QEvent::MouseMove;
  if (!press && !release && !move && type != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }

  const auto found = std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) {
    return type == QEvent::KeyPress ? c.widget == watched : c.mouse_target == watched;
  });
  if (found == controls_.end()) return QWidget::eventFilter(watched, event);
  const std::size_t at = static_cast<std::size_t>(found - controls_.begin());
  const ControlKind kind = found->kind;

  if (type == QEvent::KeyPress) {
    if (kind != ControlKind::kTextBox && kind != ControlKind::kMultiLineTextBox) return false;
    const int key = CharacterCode(*static_cast<QKeyEvent*>(event));
    if (key != 0) {
      FormEvent press_event = Event(FormEventKind::kKeyPress, controls_[at]);
      press_event.key = key;
      Send(press_event);
    }
    return false;
  }

  auto* mouse = static_cast<QMouseEvent*>(event);
  auto* target = static_cast<QWidget*>(watched);
  if (move) {
    if (kind != ControlKind::kButton || !target->isEnabled()) {
      return false;
    }
    const QPoint inside = target->mapTo(this, mouse->position().toPoint());
    FormEvent move_event = Event(FormEventKind::kMouseMove, controls_[at]);
    move_event.x_px = inside.x();
    move_event.y_px = inside.y();
    Send(move_event);
    return false;
  }
  const std::optional<MouseButton> button = ButtonOf(mouse->button());
  if (!button || !target->isEnabled()) return false;
  const QPoint inside = target->mapTo(this, mouse->position().toPoint());
  FormEvent mouse_event =
      Event(release ? FormEventKind::kMouseUp : FormEventKind::kMouseDown, controls_[at]);
  mouse_event.button = *button;
  mouse_event.x_px = inside.x();
  mouse_event.y_px = inside.y();
  Send(mouse_event);
  if (type == QEvent::MouseButtonDblClick) {
    mouse_event.kind = FormEventKind::kDoubleClick;
    Send(mouse_event);
  }

  const bool passive =
      kind == ControlKind::kLabel || kind == ControlKind::kPicture || kind == ControlKind::kFrame;
  if (passive) {
    // A label, picture or frame would pass the press on to the frame holding it, which would
    // report it a second time; taking it here also keeps the release coming back here.
    if (release && *button == MouseButton::kLeft && kind != ControlKind::kFrame &&
        target->rect().contains(mouse->position().toPoint())) {
      Send(Event(FormEventKind::kClick, controls_[at]));
    }
    event->accept();
    return true;
  }
  // A classic list box does not select on a right click.
  return press && kind == ControlKind::kListBox && *button == MouseButton::kRight;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The program decides whether the window goes, and hides it through its Ui port.
  event->ignore();
  FormEvent close;
  close.kind = FormEventKind::kCloseRequest;
  close.form = form_.name();
  Send(close);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SendResize(event->size());
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimizing and restoring keep the size, so no resize event tells the program of them.
  const Qt::WindowStates old_state = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  if ((old_state | windowState()) & Qt::WindowMinimized) SendResize(size());
}

void FormWindow::SendResize(QSize inside) {
  FormEvent resized;
  resized.kind = FormEventKind::kResize;
  resized.form = form_.name();
  if (isMinimized()) resized.state = WindowShowState::kMinimized;
  if (isMaximized()) resized.state = WindowShowState::kMaximized;
  resized.width_px = inside.width();
  resized.height_px = inside.height();
  Send(resized);
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Coming back from the task bar keeps the focus where the user left it.
  if (event->spontaneous()) return;
  // A window that opens to take text takes the keyboard too, so the user can type at once.
  if (HonourFocusRequest() || FocusFirstTextBox()) activateWindow();
}

}  // namespace tocotte
