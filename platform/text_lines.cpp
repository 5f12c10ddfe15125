#include "platform/text_lines.h"

#include <QFontMetricsF>
#include <cmath>

#include "core/line_breaking.h"

namespace tocotte {

QStringList LinesInWidth(const QFont& font, const QString& text, int width_px,
                         int later_width_px) {
  const QFontMetricsF metrics(font);
  const auto measure = [&metrics](std::string_view piece) {
    return static_cast<int>(std::ceil(
        metrics.horizontalAdvance(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())))));
  };
  QStringList lines;
  for (const std::string& line : BreakLines(text.toStdString(), width_px, measure, later_width_px)) {
    lines.append(QString::fromStdString(line));
  }
  return lines;
}

int HangingIndentPx(const QFont& font, const QString& row, int width_px) {
  // The name closes within the first few characters: time, spaces, "＜", a name.
  const qsizetype close = row.indexOf(u'＞');
  if (close < 0 || close > 24) return 0;
  const int indent = static_cast<int>(
      std::ceil(QFontMetricsF(font).horizontalAdvance(row.left(close + 1))));
  // Too wide an indent would leave her words a column too narrow to read.
  return indent <= width_px / 2 ? indent : 0;
}

}  // namespace tocotte
