#pragma once

#include <QTime>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <optional>

#include "designer/design_canvas.h"
#include "designer/spread_design.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace quillory {

class AppContext;
class DeckChoiceEditor;
class StepListEditor;

// Where the spread strip stands: its page (0-4) and its group of five (0-9).
struct StripPlace {
  int page = 0;
  int group = 0;
};

// "スプレッド作成": makes and changes the spread of one of the 250 slots on a picture of the table,
// its deck, its program and its two description sections, and writes the slot's spread file.
// Every change is a step on one undo stack (Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z).
class SpreadDesigner : public QWidget {
  Q_OBJECT

 public:
  // table: the size the table has now; backs: the current image set's backs.
  SpreadDesigner(AppContext& context, DesignBacks backs, QSize table, QWidget* parent = nullptr);

  // Opens slot n (1-250); an empty slot starts a new spread, a protected one opens read only. Asks
  // first when the open spread has unsaved changes; false when the user kept it.
  bool openSlot(int n);
  // A copy of the open (protected) spread into the first slot that is neither used nor protected;
  // false, with a message, when there is none.
  bool copyToFreeSlot();
  // Checks, then writes the slot's file; the slot's name follows the spread's name. False when
  // nothing was written.
  bool save();
  // Saves and has the spread started on the table; the window steps aside until returnFromTrial.
  bool tryOut();
  bool tryingOut() const { return tryingOut_; }
  // Back from the table as the window was left; when the trial turned the strip to another page,
  // the status line offers to turn it back.
  void returnFromTrial();

  bool readOnly() const { return readOnly_; }
  bool modified() const { return !stack_.isClean(); }

  SpreadDesign& design() { return design_; }
  const SpreadDesign& design() const { return design_; }
  QUndoStack& undoStack() { return stack_; }
  DesignCanvas* canvas() const { return canvas_; }
  StepListEditor* stepList() const { return steps_; }
  QTabWidget* tabs() const { return tabs_; }
  QComboBox* slotChoice() const { return slotChoice_; }
  QLineEdit* nameEdit() const { return name_; }
  QLineEdit* labelEdit() const { return labelText_; }
  QPlainTextEdit* messageEdit() const { return message_; }
  QPlainTextEdit* descriptionEdit(int section) const { return section == 1 ? description1_ : description2_; }
  QListWidget* handPicked() const;
  QAbstractButton* deckButton(int choice) const;
  QPushButton* copyButton() const { return copy_; }
  QCheckBox* clickGuidanceBox() const { return clickGuidance_; }
  QLabel* statusLine() const { return status_; }
  QPushButton* pageBackButton() const { return pageBack_; }

  // The app starts slot n's spread on the table.
  std::function<void(int n)> startSpread;
  // Slot n now has this name: the strip and the lists show it.
  std::function<void(int n, const QString& name)> slotRenamed;
  // Where the strip stands, and turning it there.
  std::function<StripPlace()> stripPlace;
  std::function<void(StripPlace place)> turnStrip;
  // The time a save is stamped with.
  std::function<QTime()> clock = [] { return QTime::currentTime(); };

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildLayoutTab();
  QWidget* buildDescriptionTab();
  void refresh();
  void refreshSelection();
  void refreshSlotNames();
  void setReadOnly(bool readOnly);
  void chooseZoom(int percent);
  void forgetPageBack();
  // One undo step; typing into one field merges into one step per field.
  void edit(const QString& text, const std::function<bool(SpreadDef&)>& change, int textField = 0);
  void editPosition(const QString& text, const std::function<void(SpreadPosition&)>& change, int textField = 0);
  int selectedPosition() const;
  void fillTemplate();

  AppContext& context_;
  QSize table_;
  SpreadDesign design_;
  QUndoStack stack_;
  bool readOnly_ = false;
  DesignCanvas* canvas_ = nullptr;
  StepListEditor* steps_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QComboBox* slotChoice_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* status_ = nullptr;
  // The last save, as the status line confirms it.
  QString savedNote_;
  QPushButton* pageBack_ = nullptr;
  bool tryingOut_ = false;
  std::optional<StripPlace> placeBeforeTrial_;
  QPushButton* copy_ = nullptr;
  QCheckBox* clickGuidance_ = nullptr;
  QScrollArea* canvasArea_ = nullptr;
  // The selected position.
  QWidget* positionPanel_ = nullptr;
  QLineEdit* labelText_ = nullptr;
  QSpinBox* number_ = nullptr;
  QCheckBox* sideways_ = nullptr;
  QComboBox* readingMode_ = nullptr;
  QCheckBox* excluded_ = nullptr;
  QCheckBox* meaningCard_ = nullptr;
  // The whole table.
  QPlainTextEdit* message_ = nullptr;
  QCheckBox* messageAtStart_ = nullptr;
  QCheckBox* layoutAtStart_ = nullptr;
  QComboBox* background_ = nullptr;
  QSpinBox* lineWidth_ = nullptr;
  QCheckBox* grid_ = nullptr;
  QPushButton* lineTool_ = nullptr;
  DeckChoiceEditor* deck_ = nullptr;
  QPlainTextEdit* description1_ = nullptr;
  QPlainTextEdit* description2_ = nullptr;
  QList<QWidget*> editors_;
};

}  // namespace quillory
