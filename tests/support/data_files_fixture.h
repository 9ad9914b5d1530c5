#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "datafiles/field_file.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"

namespace quillory::testing {

// A fresh program folder with the reader context over it.
class DataFilesFixture : public ::testing::Test {
 protected:
  DataFileContext files() { return {appDir_, loadedVersion}; }

  TempAppDir dir;
  ScriptedMessageBoxes messages;
  QString loadedVersion;

 private:
  AppDirectory appDir_ = dir.appDirectory();
};

}  // namespace quillory::testing
