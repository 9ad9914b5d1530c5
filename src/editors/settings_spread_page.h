#pragma once

#include <array>
#include <functional>

#include "datafiles/settings_file.h"
#include "display/control_look.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace quillory {

class AppContext;
class BevelButton;
class TableScene;

// The spread file page of the settings window, "ｽﾌﾟﾚｯﾄﾞ登録": the 250 slots in five pages of
// fifty, their names and protection marks (working copies until stored), and the erase, survey
// and copy of their files.
class SettingsSpreadPage : public FramedWindow {
  Q_OBJECT

 public:
  // Label2 0-8.
  enum Command { Protect = 0, Unprotect = 1, Erase = 2, Survey = 3, FirstPage = 4 };
  // Label17 0-2.
  enum CopyCommand { RunCopy = 0, TakeSource = 1, TakeTarget = 2 };

  SettingsSpreadPage(AppContext& context, TableScene& table, QWidget* parent = nullptr);

  // The working copies from the settings, page 0 shown with nothing selected, the copy lists filled.
  void fill(const Settings& settings);
  // Names and protection marks into the settings.
  void store(Settings& settings) const;
  void drawFrames();
  // Both copy lists from the stored names, without a choice.
  void fillCopyLists();
  // The button and name label looks again, after the button colours changed.
  void refreshLooks();
  // A slot renamed elsewhere (the strip, the spread list) while the page is open.
  void followRename(int slot, const QString& name);

  void showPage(int page);
  void pressName(int i);
  void protect();
  void unprotect();
  void erase();
  void survey();
  void takeCopySource();
  void takeCopyTarget();
  void copy();

  // Run after every file operation: the window's store of every page, the settings write and the
  // new look on the windows.
  std::function<void()> storeAndWrite;

  int pageOffset() const { return pageOffset_; }
  int shownPage() const;  // 0-4
  int selectedSpread() const { return selected_; }
  const QString& workingName(int n) const { return names_.at(n); }
  qint16 workingProtected(int n) const { return protected_.at(n); }

  BevelButton* command(int k) const { return commands_.at(k); }
  BevelButton* pageButton(int p) const { return commands_.at(FirstPage + p); }
  BevelButton* nameLabel(int i) const { return labels_.at(i - 1); }
  QLabel* numberLabel(int i) const { return numbers_.at(i - 1); }
  QLineEdit* nameBox() const { return nameBox_; }
  BevelButton* copyCommand(CopyCommand k) const { return copyCommands_.at(k); }
  QComboBox* sourceList() const { return sourceList_; }
  QComboBox* targetList() const { return targetList_; }

 private:
  void colourLabel(int i);
  QString spreadPath(int n) const;
  // SurveySpreadFiles: every slot's name from its file's head.
  void surveyFiles();
  void runStoreAndWrite();

  AppContext& context_;
  TableScene& table_;
  std::array<QString, kSpreadSlots + 1> names_;
  std::array<qint16, kSpreadSlots + 1> protected_{};
  int pageOffset_ = 0;
  int selected_ = 0;

  std::array<BevelButton*, 9> commands_{};
  std::array<BevelButton*, 50> labels_{};
  std::array<QLabel*, 50> numbers_{};
  std::array<BevelButton*, 3> copyCommands_{};
  QLabel* heading_ = nullptr;
  QLineEdit* nameBox_ = nullptr;
  QComboBox* sourceList_ = nullptr;
  QComboBox* targetList_ = nullptr;
};

}  // namespace quillory
