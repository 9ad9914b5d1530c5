#pragma once

#include <QColor>
#include <QString>

#include <array>

class QWidget;

namespace quillory {

struct Settings;

// The table's colours, which every window beyond the classic ones takes: the bars' navy and gold
// (as pixomat draws them), the light paper of the results window, and a row of series colours that
// stay apart on screen and in grey print.
struct ProgramColours {
  QColor navy{0x30, 0x36, 0x78};
  QColor deepNavy{0x14, 0x17, 0x3c};
  QColor gold{0xc9, 0xa2, 0x3f};
  QColor paleGold{0xf4, 0xe2, 0xa8};
  QColor paper{0xff, 0xf6, 0xe8};
  QColor panel{0xff, 0xe0, 0xc0};
  QColor ink{0x1e, 0x1c, 0x2e};
  QColor quietInk{0x5a, 0x55, 0x6e};
  QColor warning{0xb0, 0x00, 0x00};
  std::array<QColor, 6> series{{{0x30, 0x36, 0x78},
                                {0xc9, 0xa2, 0x3f},
                                {0x8a, 0x2b, 0x3c},
                                {0x2f, 0x7f, 0x7a},
                                {0x6b, 0x4c, 0x9a},
                                {0x9a, 0x9a, 0xa8}}};
};

const ProgramColours& LookColours();

// The style sheet of the program's windows, in one place: paper back, navy headings and frames, the
// bevelled navy buttons with gold edges of the bars, and roomy padding so no text touches an edge.
QString ProgramStyleSheet();

// Gives a top-level window of the program (and the dialogs and message boxes it parents) the look.
void ApplyProgramLook(QWidget* window);

}  // namespace quillory
