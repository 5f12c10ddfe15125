#pragma once
// Text broken into lines that a font draws within a width of pixels, by the program's rules
// of line breaking (core/line_breaking.h): her speech area and the chat monitor's rows.

#include <QFont>
#include <QString>
#include <QStringList>

namespace tocotte {

// Lines after the first fit later_width_px (a hanging indent); negative means width_px.
QStringList LinesInWidth(const QFont& font, const QString& text, int width_px,
                         int later_width_px = -1);

// How far a chat monitor row's wrapped lines are indented: to just after its speaker's name
// ("12:00:00  ＜ぺみる＞"), so her words stand in one column; 0 for a row without a name near
// its start.
int HangingIndentPx(const QFont& font, const QString& row, int width_px);

}  // namespace tocotte
