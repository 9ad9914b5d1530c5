#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <memory>

#include "display/table_scene.h"
#include "session/app_context.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_pacing.h"
#include "support/temp_app_dir.h"

namespace quillory::testing {

inline QPixmap SolidPicture(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return QPixmap::fromImage(image);
}

// Distinct card backs: tarot upright 40×60 red, sideways 60×40 green; rune upright 30×50 blue,
// sideways 50×30 yellow (the reversed ones darker).
inline void UseColouredBacks(TableScene& table) {
  auto& backs = table.backImages();
  backs[0] = SolidPicture({40, 60}, Qt::red);
  backs[1] = SolidPicture({40, 60}, Qt::darkRed);
  backs[2] = SolidPicture({60, 40}, Qt::green);
  backs[3] = SolidPicture({60, 40}, Qt::darkGreen);
  backs[4] = SolidPicture({30, 50}, Qt::blue);
  backs[5] = SolidPicture({30, 50}, Qt::darkBlue);
  backs[6] = SolidPicture({50, 30}, Qt::yellow);
  backs[7] = SolidPicture({50, 30}, Qt::darkYellow);
}

// A table without a window over a throw-away program folder, paced at once by a script, with
// distinct card backs: tarot upright 40×60 red, sideways 60×40 green; rune upright 30×50 blue,
// sideways 50×30 yellow.
class TableFixture : public ::testing::Test {
 protected:
  TableFixture() {
    auto scripted = std::make_unique<ScriptedPacing>(context.run);
    pacing = scripted.get();
    context.usePacing(std::move(scripted));
    auto recording = std::make_unique<RecordingSounds>();
    sounds = recording.get();
    context.useSounds(std::move(recording));
    table.setTableSize(QSize(800, 573), QSize(816, 612));
    UseColouredBacks(table);
  }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  AppContext context{dir.root(), messages};
  ScriptedPacing* pacing = nullptr;
  RecordingSounds* sounds = nullptr;
  TableScene table;
};

}  // namespace quillory::testing
