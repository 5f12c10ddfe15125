// Every window drawn from its form, in the shipped font, at a device pixel ratio of 1 and 2:
// each caption, row and line must fit the control that shows it. Widths are measured from
// the ink the text leaves when it is drawn at that ratio, so a glyph that grows at twice the
// resolution counts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "platform/form_window.h"
#include "tests/platform/on_fakes.h"

namespace tocotte::testing {
namespace {

// How far to the right the text leaves ink when drawn from x = 0, in logical pixels.
double InkWidth(const QFont& font, const QString& text, qreal ratio) {
  if (text.trimmed().isEmpty()) return 0;
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(text) * 2 + 40;
  QImage image(QSize(width, metrics.height() + 8) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent() + 4), text);
  }
  for (int x = image.width() - 1; x >= 0; --x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qAlpha(image.pixel(x, y)) > 48) return (x + 1) / ratio;
    }
  }
  return 0;
}

// The room the style leaves for a control's caption, in logical pixels.
int Room(ControlKind kind, const QWidget& widget) {
  const QStyle* style = widget.style();
  switch (kind) {
    case ControlKind::kButton:
      return widget.width() - 8;  // the bevel and a little air on each side
    case ControlKind::kCheckBox:
    case ControlKind::kOptionButton:
      return widget.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) -
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
    case ControlKind::kFrame:
      return widget.width() - 12;
    case ControlKind::kComboBox:
      return widget.width() - 24;
    case ControlKind::kTextBox:
      return widget.width() - 6;
    default:
      return widget.width();
  }
}

class FormFit : public OnFakes {
 protected:
  void SetUp() override { QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9)); }
};

TEST_F(FormFit, EveryCaptionRowAndLineFitsItsControlAtOneAndTwoTimes) {
  for (Form* form : program_.forms()) {
    FormWindow window(*form, [](const FormEvent&) {});
    window.show();
    QCoreApplication::processEvents();
    // TOCOTTE_SHOTS=<folder> keeps a picture of each window as drawn (docs/screenshots/).
    if (const QByteArray shots = qgetenv("TOCOTTE_SHOTS"); !shots.isEmpty()) {
      const QString suffix = window.devicePixelRatioF() > 1 ? QStringLiteral("@2x") : QString();
      window.grab().save(QString::fromLocal8Bit(shots) + "/" +
                         QString::fromStdString(form->name()) + suffix + ".png");
    }
    for (const ControlDescription& described : form->description().controls) {
      const QString key = QString::fromStdString(ControlKey(described.name, described.index));
      auto* widget = window.findChild<QWidget*>(key);
      ASSERT_NE(widget, nullptr) << key.toStdString();
      const ControlState& state = form->Control(described.name, described.index);
      if (!state.visible) continue;
      const std::string where = form->name() + "." + key.toStdString();
      const QFont font = widget->font();
      const QFontMetrics metrics(font);
      for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(where + " at " + std::to_string(ratio));
        switch (described.kind) {
          case ControlKind::kButton:
            // A face of a picture carries its caption inside the picture.
            if (!state.picture.empty()) break;
            [[fallthrough]];
          case ControlKind::kCheckBox:
          case ControlKind::kOptionButton:
          case ControlKind::kFrame:
          case ControlKind::kTextBox: {
            const double ink = InkWidth(font, QString::fromStdString(state.text), ratio);
            EXPECT_LE(ink, Room(described.kind, *widget)) << "「" << state.text << "」";
            if (described.kind != ControlKind::kFrame && described.kind != ControlKind::kTextBox) {
              EXPECT_LE(metrics.height(), widget->height() + 2) << "「" << state.text << "」";
            }
            break;
          }
          case ControlKind::kLabel: {
            if (state.text.empty()) break;
            // A label wraps its words; they must fit its height, and no word its width.
            const QRect laid = metrics.boundingRect(QRect(0, 0, widget->width(), 10000),
                                                    Qt::TextWordWrap, QString::fromStdString(state.text));
            EXPECT_LE(laid.height(), widget->height() + 2) << "「" << state.text << "」";
            EXPECT_LE(laid.width(), widget->width()) << "「" << state.text << "」";
            break;
          }
          case ControlKind::kComboBox:
            for (const std::string& row : state.rows()) {
              EXPECT_LE(InkWidth(font, QString::fromStdString(row), ratio),
                        Room(described.kind, *widget))
                  << "「" << row << "」";
            }
            break;
          case ControlKind::kListBox:
            if (described.wrap_rows) {
              auto* list = static_cast<QListWidget*>(widget);
              for (int row = 0; row < list->count(); ++row) {
                for (const QString& line : WrappedRowLines(*list, row)) {
                  EXPECT_LE(InkWidth(list->font(), line, ratio), WrappedRowWidth(*list))
                      << line.toStdString();
                }
              }
            }
            break;
          default:
            break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tocotte::testing
