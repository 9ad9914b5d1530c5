/*
 * Edits a spread's program as a list of steps, with adding, moving, removing, a recipe picker and
 * the meaning display mode. Every change goes through PushDesignEdit onto the shared undo stack,
 * and the rows are never edited in place: the design's changed signal runs refresh, which rebuilds
 * them from ProgramCodes and CheckProgram. Problems tied to a step show beside its row, and those
 * with entry 0 show above the list.
 */
#include "designer/step_list_editor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "datafiles/action_names.h"
#include "designer/design_commands.h"
#include "designer/design_edits.h"
#include "designer/program_recipes.h"
#include "designer/spread_design.h"

namespace quillory {
namespace {

// The combo index is stored as MeaningDisplayMode as it is, so these seven entries must stay in
// the order 0 to 6.
const char* const kMeaningModes[] = {
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "0: 意味パネル（正位置か逆位置の意味）"),
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "1: 上下の帯（正位置と逆位置の意味）"),
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "2: 上の帯（読む向きの意味）"),
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "3: 下の帯（読む向きの意味）"),
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "4: 意味パネル（共通の意味）"),
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "5: 上の帯（共通の意味）"),
    QT_TRANSLATE_NOOP("quillory::StepListEditor", "6: 下の帯（共通の意味）"),
};

}  // namespace

StepListEditor::StepListEditor(SpreadDesign& design, QUndoStack& stack, QWidget* parent)
    : QWidget(parent), design_(design), stack_(stack) {
  steps_ = new QListWidget(this);
  steps_->setAccessibleName(tr("手順"));
  actions_ = new QComboBox(this);
  // Each item's data holds its code, so adding reads currentData rather than the row index.
  for (int code = 0; code < kActionCodeCount; ++code) actions_->addItem(ActionName(code), code);
  actions_->setAccessibleName(tr("追加する手順"));
  recipes_ = new QComboBox(this);
  for (const ProgramRecipe& recipe : ProgramRecipes())
    recipes_->addItem(QCoreApplication::translate("ProgramRecipes", recipe.name.toUtf8().constData()));
  recipes_->setAccessibleName(tr("手順のひな型"));
  meaningMode_ = new QComboBox(this);
  for (const char* mode : kMeaningModes) meaningMode_->addItem(tr(mode));
  meaningMode_->setAccessibleName(tr("意味の表示"));
  // The step names come padded with blanks for a fixed-pitch font; in one, the numbers stand in columns.
  QFont fixedPitch;
  fixedPitch.setFamilies({QStringLiteral("ＭＳ ゴシック")});
  steps_->setFont(fixedPitch);
  actions_->setFont(fixedPitch);
  problems_ = new QLabel(this);
  problems_->setTextFormat(Qt::PlainText);
  problems_->setWordWrap(true);
  problems_->setStyleSheet(QStringLiteral("color: #B00000"));

  // Each button goes into buttons_ so that setReadOnly can disable them all; the list stays usable
  // for selection.
  const auto button = [this](const QString& caption, auto slot) {
    auto* b = new QPushButton(caption, this);
    connect(b, &QPushButton::clicked, this, slot);
    buttons_.append(b);
    return b;
  };
  auto* add = button(tr("追加"), [this] { addStep(actions_->currentData().toInt()); });
  auto* up = button(tr("上へ"), [this] { moveStep(-1); });
  auto* down = button(tr("下へ"), [this] { moveStep(1); });
  auto* remove = button(tr("削除"), [this] { removeStep(); });
  auto* recipe = button(tr("ひな型を使う"), [this] { useRecipe(recipes_->currentIndex()); });

  auto* layout = new QVBoxLayout(this);
  auto* recipeRow = new QHBoxLayout;
  recipeRow->addWidget(new QLabel(tr("ひな型"), this));
  recipeRow->addWidget(recipes_, 1);
  recipeRow->addWidget(recipe);
  layout->addLayout(recipeRow);
  layout->addWidget(problems_);
  layout->addWidget(steps_, 1);
  auto* addRow = new QHBoxLayout;
  addRow->addWidget(actions_, 1);
  addRow->addWidget(add);
  addRow->addWidget(up);
  addRow->addWidget(down);
  addRow->addWidget(remove);
  layout->addLayout(addRow);
  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(new QLabel(tr("意味の表示"), this));
  modeRow->addWidget(meaningMode_, 1);
  layout->addLayout(modeRow);

  connect(meaningMode_, &QComboBox::activated, this, [this](int mode) {
    PushDesignEdit(stack_, design_, tr("意味の表示"), [mode](SpreadDef& s) {
      s.MeaningDisplayMode = static_cast<qint16>(mode);
      return true;
    });
  });
  connect(&design_, &SpreadDesign::changed, this, &StepListEditor::refresh);
  refresh();
}

void StepListEditor::setReadOnly(bool readOnly) {
  for (QPushButton* b : buttons_) b->setEnabled(!readOnly);
  meaningMode_->setEnabled(!readOnly);
}

void StepListEditor::addStep(int code) {
  const int row = steps_->currentRow();
  // With no selection, the step goes at the end; otherwise it goes after the selected row. For
  // example, with row 2 selected the new code goes in at index 3 and is shown as step 4. The min
  // keeps the index within the program if the list and the spread disagree.
  const int at = row < 0 ? steps_->count() : row + 1;
  if (PushDesignEdit(stack_, design_, tr("手順の追加"), [code, at](SpreadDef& s) {
        QList<int> codes = ProgramCodes(s);
        codes.insert(std::min<qsizetype>(at, codes.size()), code);
        SetProgram(s, codes);
        return true;
      })) {
    steps_->setCurrentRow(at);
  }
}

void StepListEditor::removeStep() {
  const int row = steps_->currentRow();
  if (row < 0) return;
  PushDesignEdit(stack_, design_, tr("手順の削除"), [row](SpreadDef& s) {
    QList<int> codes = ProgramCodes(s);
    // A row past the program's end makes the change report that nothing was done.
    if (row >= codes.size()) return false;
    codes.removeAt(row);
    SetProgram(s, codes);
    return true;
  });
  // Removing row 2 of three leaves two rows, so row 1 is selected; removing the only row leaves
  // -1, no selection.
  steps_->setCurrentRow(std::min(row, steps_->count() - 1));
}

void StepListEditor::moveStep(int by) {
  const int row = steps_->currentRow();
  const int to = row + by;
  // Moving the first row up or the last row down does nothing and pushes no step.
  if (row < 0 || to < 0 || to >= steps_->count()) return;
  if (PushDesignEdit(stack_, design_, tr("手順の並べ替え"), [row, to](SpreadDef& s) {
        QList<int> codes = ProgramCodes(s);
        codes.move(row, to);
        SetProgram(s, codes);
        return true;
      })) {
    steps_->setCurrentRow(to);
  }
}

void StepListEditor::useRecipe(int recipe) {
  const auto& recipes = ProgramRecipes();
  if (recipe < 0 || recipe >= static_cast<int>(recipes.size())) return;
  const QList<int> codes = recipes[static_cast<size_t>(recipe)].codes;
  // The whole program is replaced by the recipe's codes in one undo step.
  PushDesignEdit(stack_, design_, tr("ひな型の手順"), [&codes](SpreadDef& s) {
    SetProgram(s, codes);
    return true;
  });
}

void StepListEditor::refresh() {
  const SpreadDef& s = design_.spread();
  const QList<int> codes = ProgramCodes(s);
  QStringList whole;
  QMap<int, QString> atStep;
  for (const ProgramProblem& problem : CheckProgram(s)) {
    // Entry 0 means the program as a whole; other entries count from 1, as the rows are numbered.
    // For each entry only the last problem found is kept.
    if (problem.entry == 0) {
      whole.append(ProblemText(problem, s));
    } else {
      atStep[problem.entry] = ProblemText(problem, s);
    }
  }
  const int row = steps_->currentRow();
  // The blocker keeps clearing and refilling the list from sending selection signals.
  const QSignalBlocker blocker(steps_);
  steps_->clear();
  for (int e = 1; e <= codes.size(); ++e) {
    const int code = codes[e - 1];
    // The number is padded to width 2, for example " 3: "; a code with no action is shown as its
    // bare number.
    QString text = QStringLiteral("%1: ").arg(e, 2) + (IsActionCode(code) ? ActionName(code) : QString::number(code));
    auto* item = new QListWidgetItem(steps_);
    if (atStep.contains(e)) {
      text += QStringLiteral("    ← ") + atStep[e];
      item->setForeground(QColor(0xB0, 0, 0));
    }
    item->setText(text);
  }
  // The previous row stays selected where it still exists, and otherwise the last row is selected.
  steps_->setCurrentRow(std::min(row, steps_->count() - 1));
  problems_->setText(whole.join(u'\n'));
  problems_->setVisible(!whole.isEmpty());
  const QSignalBlocker modeBlocker(meaningMode_);
  // A mode outside 0 to 6 shows no choice (index -1); the blocker keeps this setting from sending
  // the combo's signals.
  meaningMode_->setCurrentIndex(s.MeaningDisplayMode >= 0 && s.MeaningDisplayMode <= 6 ? s.MeaningDisplayMode : -1);
}

}  // namespace quillory
