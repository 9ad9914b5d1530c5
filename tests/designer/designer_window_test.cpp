/*
 * Widget tests of the spread designer window over a temporary app directory. The fixture registers
 * font substitutions, then creates the directory, the scripted message boxes, an AppContext and a
 * SpreadDesigner in that order, and writes slot 2 as a spread of three positions. Helpers send
 * clicks and drags at table coordinates through the canvas viewport. A parameterised suite makes
 * each kind of edit as a user would and checks undo and redo by the keys. The other tests cover
 * the grid, zoom and fitting, step problems, protected slots, save prompts, slot names, bad files,
 * text display, trying out and the click guidance setting.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

#include "designer/design_edits.h"
#include "designer/designer_window.h"
#include "designer/step_list_editor.h"
#include "platform/fonts.h"
#include "session/app_context.h"
#include "session/spread_options.h"
#include "support/keyboard.h"
#include "support/scenario.h"
#include "support/scripted_message_boxes.h"
#include "support/spread_fields.h"
#include "support/table_fixture.h"
#include "support/temp_app_dir.h"

namespace quillory {
namespace {

constexpr QSize kTable(816, 612);

// Four pictures of different sizes and colours, so each back can be told apart.
DesignBacks ColouredBacks() {
  return {testing::SolidPicture({40, 60}, Qt::red), testing::SolidPicture({60, 40}, Qt::green),
          testing::SolidPicture({30, 50}, Qt::blue), testing::SolidPicture({50, 30}, Qt::yellow)};
}

// The widget of a kind whose accessible name or caption is name.
template <typename W>
W* Named(QWidget* window, const QString& name) {
  for (W* widget : window->findChildren<W*>()) {
    if (widget->accessibleName() == name) return widget;
    // Buttons also match by their caption; the first match in findChildren order wins, and nullptr
    // means none.
    if constexpr (std::is_base_of_v<QAbstractButton, W>) {
      if (widget->text() == name) return widget;
    }
  }
  return nullptr;
}

void Type(QWidget* widget, const QString& text) {
  // Each character is sent as a key click carrying its text, as typed input arrives, so the
  // widget's own editing and change signals run.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The window at a new size with its layout and the canvas's fitting done.
void Resize(QWidget* window, QSize size) {
  window->resize(size);
  for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

QScrollArea* AreaOf(QWidget* canvas) {
  for (QWidget* up = canvas->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
  }
  return nullptr;
}

class DesignerWindowTest : public ::testing::Test {
 public:
  DesignerWindowTest() {
    // Slots 1 to 4 get names, which the copy test counts on when it looks for the first free slot.
    for (int n = 1; n <= 4; ++n) context.settings.SpreadNames[n] = QStringLiteral("スプレッド%1").arg(n);
    // Slot 2 holds three positions, the count the tests below expect before any click.
    testing::WriteSpreadFile(dir, 2, testing::ScenarioSpread(QStringLiteral("1225072737")));
    designer.canvas()->setFocus();
  }

  // A click (or, with Shift, a joining click) on a table point of the canvas.
  void clickTable(QPoint point, Qt::KeyboardModifiers modifiers = {}) {
    DesignCanvas* canvas = designer.canvas();
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, modifiers, canvas->mapFromScene(point));
  }
  void dragTable(QPoint from, QPoint to) {
    DesignCanvas* canvas = designer.canvas();
    QTest::mousePress(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(from));
    // The drag passes through its midpoint, so a move is seen before the release.
    QTest::mouseMove(canvas->viewport(), canvas->mapFromScene((from + to) / 2));
    QTest::mouseMove(canvas->viewport(), canvas->mapFromScene(to));
    QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(to));
  }
  // The table point of position i's card as the design now stands, counting positions from 1.
  QPoint cardOf(int i) const {
    const SpreadPosition& p = designer.design().spread().Positions[i];
    return {p.CardX, p.CardY};
  }
  QString written(int n) const {
    // The slot's file as hex text, or empty when there is no file, so byte changes compare as
    // strings and print readably on failure.
    return dir.exists(SpreadFilePath(n)) ? QString::fromLatin1(dir.readBytes(SpreadFilePath(n)).toHex()) : QString();
  }

  // The fonts as the program finds them at its start, before any window takes one.
  struct ProgramFonts {
    // As the first member it is built before dir, messages, context and designer, so the
    // designer's widgets are made after the substitutions exist.
    ProgramFonts() { RegisterFontSubstitutions(); }
  } fonts;
  testing::TempAppDir dir;
  testing::ScriptedMessageBoxes messages;
  // context needs dir and messages, and designer needs context; the order of declaration
  // guarantees both.
  AppContext context{dir.root(), messages};
  SpreadDesigner designer{context, ColouredBacks(), kTable};
};

// One kind of change, made as a user makes it.
struct ChangeCase {
  const char* what;
  // make receives the fixture for its table helpers and the designer for its widgets.
  std::function<void(DesignerWindowTest&, SpreadDesigner&)> make;
  // PrintTo makes gtest show the case's name instead of its bytes.
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }
};

class EveryChange : public DesignerWindowTest, public ::testing::WithParamInterface<ChangeCase> {};

// Each change is one step that Ctrl+Z takes back whole, and Ctrl+Y and Ctrl+Shift+Z make again.
TEST_P(EveryChange, IsTakenBackAndMadeAgainByTheKeys) {
  ASSERT_TRUE(designer.openSlot(2));
  ASSERT_TRUE(testing::ActivateForKeys(&designer));
  // fileText is the whole design as the file would be written, so every change must alter that
  // text.
  const QString before = designer.design().fileText();
  GetParam().make(*this, designer);
  const QString after = designer.design().fileText();
  ASSERT_NE(after, before) << "the change changed nothing";
  EXPECT_TRUE(designer.modified());

  // Each key goes to the focused widget, or to the window when nothing has focus, after
  // reactivating the window, so the shortcuts are tried from wherever the change left focus.
  const auto keys = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(testing::ActivateForKeys(&designer));
    QWidget* focused = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &designer;
    QTest::keyClick(focused, key, modifiers);
  };
  // Undo must restore the exact text and clear modified, which shows the change was one undo step.
  keys(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(designer.design().fileText(), before);
  EXPECT_FALSE(designer.modified());
  keys(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(designer.design().fileText(), after);
  // Undo followed by Ctrl+Shift+Z must give the same text as Ctrl+Y did.
  keys(Qt::Key_Z, Qt::ControlModifier);
  keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(designer.design().fileText(), after);
}

// Slot 2 is open, so the cases can use positions 1 to 3; the last argument turns each case's what
// into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Designer, EveryChange,
    ::testing::Values(
        ChangeCase{"AddPositionByClick", [](auto& f, auto&) { f.clickTable({600, 520}); }},
        ChangeCase{"DragPosition", [](auto& f, auto&) { f.dragTable(f.cardOf(1), f.cardOf(1) + QPoint(30, 45)); }},
        ChangeCase{"ArrowKeysNudge",
                   [](auto& f, auto& d) {
                     // Two steps right and one up; a single Ctrl+Z must take all three keys back
                     // together.
                     f.clickTable(f.cardOf(2));
                     QTest::keyClick(d.canvas(), Qt::Key_Right);
                     QTest::keyClick(d.canvas(), Qt::Key_Right);
                     QTest::keyClick(d.canvas(), Qt::Key_Up);
                   }},
        ChangeCase{"DeleteKey",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(2));
                     QTest::keyClick(d.canvas(), Qt::Key_Delete);
                   }},
        ChangeCase{"TurnSideways",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(1));
                     Named<QCheckBox>(&d, QStringLiteral("横置"))->click();
                   }},
        ChangeCase{"LabelText",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(3));
                     d.labelEdit()->setFocus();
                     // end(false) moves the cursor past the existing text without selecting, so
                     // typing appends.
                     d.labelEdit()->end(false);
                     Type(d.labelEdit(), QStringLiteral("の先"));
                   }},
        ChangeCase{"LabelPlace",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(1));
                     Named<QPushButton>(&d, QStringLiteral("ラベルを右に"))->click();
                   }},
        ChangeCase{"DragLabel",
                   [](auto& f, auto& d) {
                     const SpreadPosition& p = d.design().spread().Positions[1];
                     // The label is dragged from its own point, apart from its card.
                     f.dragTable({p.LabelX, p.LabelY}, {p.LabelX + 40, p.LabelY - 10});
                   }},
        ChangeCase{"LineByShiftClick",
                   [](auto& f, auto&) {
                     f.clickTable(f.cardOf(1));
                     // A click selects position 1, and the Shift click on position 3 joins them.
                     f.clickTable(f.cardOf(3), Qt::ShiftModifier);
                   }},
        ChangeCase{"LineTool",
                   [](auto& f, auto& d) {
                     // With the line tool on, the two card clicks that follow give the line's
                     // ends.
                     Named<QPushButton>(&d, QStringLiteral("線を引く"))->click();
                     f.clickTable(f.cardOf(2));
                     f.clickTable(f.cardOf(3));
                   }},
        ChangeCase{"Renumber",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(3));
                     Named<QSpinBox>(&d, QStringLiteral("番号"))->setValue(1);
                   }},
        ChangeCase{"ReadingMode",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(1));
                     // activated is emitted directly because setCurrentIndex does not emit it, and
                     // the designer is expected to answer a user's pick.
                     emit Named<QComboBox>(&d, QStringLiteral("読み方"))->activated(2);
                   }},
        ChangeCase{"Excluded",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(1));
                     Named<QCheckBox>(&d, QStringLiteral("開かず、読まない"))->click();
                   }},
        ChangeCase{"MeaningCard",
                   [](auto& f, auto& d) {
                     f.clickTable(f.cardOf(2));
                     Named<QCheckBox>(&d, QStringLiteral("意味札にする"))->click();
                   }},
        ChangeCase{"KeyCardBox",
                   [](auto& f, auto& d) {
                     const QPoint box = d.canvas()->elementPoint({DesignElement::KeyCardBox, 0});
                     f.dragTable(box, box + QPoint(-50, 20));
                   }},
        ChangeCase{"MeaningPanel",
                   [](auto& f, auto& d) {
                     const QPoint panel = d.canvas()->elementPoint({DesignElement::MeaningPanel, 0});
                     f.dragTable(panel + QPoint(20, 20), panel + QPoint(120, 60));
                   }},
        ChangeCase{"DeckChoice", [](auto&, auto& d) { d.deckButton(static_cast<int>(DeckChoice::Court))->click(); }},
        ChangeCase{"HandPickedCard",
                   [](auto&, auto& d) {
                     d.deckButton(static_cast<int>(DeckChoice::HandPicked))->click();
                     d.handPicked()->item(4)->setCheckState(Qt::Unchecked);
                   }},
        ChangeCase{"AddStep", [](auto&, auto& d) { d.stepList()->addStep(37); }},
        ChangeCase{"MoveStep",
                   [](auto&, auto& d) {
                     d.stepList()->steps()->setCurrentRow(1);
                     d.stepList()->moveStep(1);
                   }},
        ChangeCase{"RemoveStep",
                   [](auto&, auto& d) {
                     d.stepList()->steps()->setCurrentRow(0);
                     d.stepList()->removeStep();
                   }},
        ChangeCase{"Recipe", [](auto&, auto& d) { d.stepList()->useRecipe(0); }},
        ChangeCase{"MeaningMode", [](auto&, auto& d) { emit d.stepList()->meaningMode()->activated(5); }},
        ChangeCase{"Message",
                   [](auto&, auto& d) {
                     d.messageEdit()->setFocus();
                     Type(d.messageEdit(), QStringLiteral("ようこそ"));
                   }},
        ChangeCase{"Description",
                   [](auto&, auto& d) {
                     d.descriptionEdit(1)->setFocus();
                     Type(d.descriptionEdit(1), QStringLiteral("説明"));
                   }},
        ChangeCase{"Template", [](auto&, auto& d) { Named<QPushButton>(&d, QStringLiteral("テンプレート"))->click(); }},
        ChangeCase{"Name",
                   [](auto&, auto& d) {
                     d.nameEdit()->setFocus();
                     Type(d.nameEdit(), QStringLiteral("改"));
                   }},
        ChangeCase{"StartBackground",
                   [](auto&, auto& d) { emit Named<QComboBox>(&d, QStringLiteral("開始時の背景"))->activated(3); }},
        ChangeCase{"StartFlags",
                   [](auto&, auto& d) { Named<QCheckBox>(&d, QStringLiteral("開始時にカードを並べる"))->click(); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.what); });

TEST_F(DesignerWindowTest, ClickingTheEmptyTableAddsPositionsOnTheGridWhenOneIsSet) {
  ASSERT_TRUE(designer.openSlot(9));
  Named<QCheckBox>(&designer, QStringLiteral("グリッドに合わせる"))->click();
  // With the grid on, 101,209 lands on 100,200; the second click makes position 2, which stays
  // selected.
  clickTable({101, 209});
  clickTable({300, 200});
  ASSERT_EQ(designer.design().spread().PositionCount, 2);
  EXPECT_EQ(cardOf(1), QPoint(100, 200));
  EXPECT_EQ(designer.canvas()->selection(), (DesignSelection{DesignElement::Card, 2}));
  // A drag lands the card on the grid too.
  dragTable({300, 200}, {347, 231});
  EXPECT_EQ(cardOf(2), QPoint(340, 240));
}

TEST_F(DesignerWindowTest, AtHalfSizeClicksAndDragsStillLandOnTablePixels) {
  ASSERT_TRUE(designer.openSlot(9));
  QComboBox* zoom = Named<QComboBox>(&designer, QStringLiteral("表示の大きさ"));
  // At 50 percent the canvas is 408 by 306, yet clicks and drags still map back to whole table
  // pixels.
  emit zoom->activated(zoom->findData(50));
  EXPECT_EQ(designer.canvas()->size(), kTable / 2);
  clickTable({300, 100});
  EXPECT_EQ(cardOf(1), QPoint(300, 100));
  dragTable({300, 100}, {200, 60});
  EXPECT_EQ(cardOf(1), QPoint(200, 60));
}

TEST_F(DesignerWindowTest, TheStepRunnersProblemsStandBesideTheirStepsAndASaveAsksAboutThem) {
  ASSERT_TRUE(designer.openSlot(9));
  for (int i = 0; i < 3; ++i) clickTable({100 + 150 * i, 100});
  designer.deckButton(static_cast<int>(DeckChoice::HandPicked))->click();
  // Rows 2 to 77 are unchecked, leaving the first two of 78 cards, so the deck holds 2 cards for 3
  // positions.
  for (int row = 2; row < 78; ++row) designer.handPicked()->item(row)->setCheckState(Qt::Unchecked);
  // Step 36 is the jump back with no step to land on, so its own row carries that problem.
  designer.stepList()->addStep(36);
  ASSERT_EQ(designer.design().spread().DeckCount, 2);

  QListWidget* steps = designer.stepList()->steps();
  ASSERT_EQ(steps->count(), 1);
  EXPECT_TRUE(steps->item(0)->text().contains(QStringLiteral("戻り先の手順がない")))
      << steps->item(0)->text().toStdString();
  QLabel* whole = designer.stepList()->spreadProblems();
  EXPECT_TRUE(whole->text().contains(QStringLiteral("デッキのカードが2枚で、配置の3か所より少ない")));
  // Plain text format shows any markup-like text literally.
  EXPECT_EQ(whole->textFormat(), Qt::PlainText);

  // Declining the save prompt leaves no file behind.
  messages.answers = {false};
  EXPECT_FALSE(designer.save());
  EXPECT_FALSE(dir.exists(SpreadFilePath(9)));
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("手順1: 戻り先")));

  // With the whole deck back and step 12 in place of 36, no problem remains: the label hides and
  // the save asks nothing.
  designer.deckButton(static_cast<int>(DeckChoice::All))->click();
  designer.stepList()->steps()->setCurrentRow(0);
  designer.stepList()->removeStep();
  designer.stepList()->addStep(12);
  EXPECT_TRUE(whole->isHidden());
  EXPECT_TRUE(designer.save());
  EXPECT_TRUE(dir.exists(SpreadFilePath(9)));
}

TEST_F(DesignerWindowTest, AProtectedSlotOpensReadOnlyAndIsCopiedIntoTheFirstFreeSlot) {
  context.settings.SpreadProtected[2] = 1;
  ASSERT_TRUE(designer.openSlot(2));
  const QString original = written(2);
  EXPECT_TRUE(designer.readOnly());
  EXPECT_FALSE(designer.copyButton()->isHidden());
  // A read-only slot ignores the click: the count stays at the file's three, nothing is modified,
  // and save fails.
  clickTable({600, 520});
  EXPECT_EQ(designer.design().spread().PositionCount, 3);
  EXPECT_FALSE(designer.modified());
  EXPECT_FALSE(designer.save());

  // Slots 1-4 have names; 5 has a file of its own.
  testing::WriteSpreadFile(dir, 5, testing::ScenarioSpread(QStringLiteral("01")));
  // Slots 1 to 4 are named and slot 5 has a file, so slot 6 is the first free slot; the copy is
  // not yet saved, hence modified.
  ASSERT_TRUE(designer.copyToFreeSlot());
  EXPECT_EQ(designer.design().slot(), 6);
  EXPECT_FALSE(designer.readOnly());
  EXPECT_TRUE(designer.modified());
  clickTable({600, 520});
  ASSERT_TRUE(designer.save());
  // The protected original keeps its bytes, and the new slot gets a name of its own rather than
  // slot 2's.
  EXPECT_EQ(written(2), original);
  EXPECT_EQ(context.settings.SpreadNames[6], QStringLiteral("三枚のコピー"));
  SpreadDef read;
  ASSERT_EQ(ReadSpreadFile(context.dataFiles(), 6, kTable, 0, read).status, SpreadFileResult::Loaded);
  // Four positions: the three copied plus the one clicked after copying.
  EXPECT_EQ(read.PositionCount, 4);
}

TEST_F(DesignerWindowTest, ClosingWithChangesAsksToSaveDiscardOrCancel) {
  struct Case {
    SaveAnswer answer;
    bool stillOpen;
    bool fileChanged;
  };
  // Save closes and writes, Discard closes without writing, and Cancel keeps the window open; slot
  // 2 is rewritten at the start of each case so every case starts from the same file.
  for (const Case& c : {Case{SaveAnswer::Save, false, true}, Case{SaveAnswer::Discard, false, false},
                        Case{SaveAnswer::Cancel, true, false}}) {
    testing::WriteSpreadFile(dir, 2, testing::ScenarioSpread(QStringLiteral("1225072737")));
    const QString original = written(2);
    designer.show();
    ASSERT_TRUE(designer.openSlot(2));
    clickTable({600, 520});
    messages.shown.clear();
    // Each close shows exactly one question, and saveAnswers scripts its reply.
    messages.saveAnswers = {c.answer};
    designer.close();
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("スプレッドが変更されています。保存しますか？")});
    EXPECT_EQ(designer.isVisible(), c.stillOpen) << static_cast<int>(c.answer);
    EXPECT_EQ(written(2) != original, c.fileChanged) << static_cast<int>(c.answer);
    if (c.answer == SaveAnswer::Discard) {
      // Opened again, the window shows the file, not what was thrown away.
      EXPECT_FALSE(designer.modified());
      EXPECT_EQ(designer.design().spread().PositionCount, 3);
    }
    // A window left open by Cancel is closed with Discard, so the next case starts closed.
    if (c.stillOpen) {
      messages.saveAnswers = {SaveAnswer::Discard};
      designer.close();
    }
  }
  // Nothing changed: no question.
  designer.show();
  ASSERT_TRUE(designer.openSlot(2));
  messages.shown.clear();
  designer.close();
  EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(DesignerWindowTest, AnotherSlotAsksFirstAndSavingNamesTheSlot) {
  ASSERT_TRUE(designer.openSlot(9));
  int renamed = 0;
  QString renamedTo;
  designer.slotRenamed = [&](int n, const QString& name) {
    renamed = n;
    renamedTo = name;
  };
  clickTable({200, 200});
  designer.stepList()->addStep(12);
  // Cancel keeps slot 9 open with its changes unsaved.
  messages.saveAnswers = {SaveAnswer::Cancel};
  EXPECT_FALSE(designer.openSlot(2));
  EXPECT_EQ(designer.design().slot(), 9);
  EXPECT_TRUE(designer.modified());

  messages.saveAnswers = {SaveAnswer::Save};
  // Save writes slot 9 first, giving it the default name, marking settings dirty and updating its
  // entry at index 8 of the slot choice.
  ASSERT_TRUE(designer.openSlot(2));
  EXPECT_EQ(renamed, 9);
  EXPECT_EQ(renamedTo, QStringLiteral("新しいスプレッド"));
  EXPECT_EQ(context.settings.SpreadNames[9], QStringLiteral("新しいスプレッド"));
  EXPECT_TRUE(context.state.SettingsDirty);
  EXPECT_TRUE(designer.slotChoice()->itemText(8).contains(QStringLiteral("新しいスプレッド")));

  // Saving an existing spread under its own name leaves the slot's name as the user gave it.
  renamed = 0;
  clickTable({600, 520});
  ASSERT_TRUE(designer.save());
  EXPECT_EQ(renamed, 0);
  EXPECT_EQ(context.settings.SpreadNames[2], QStringLiteral("スプレッド2"));
}

TEST_F(DesignerWindowTest, AFileWithCountsPastThePositionsOpensInRangeAndSaysSo) {
  // Only kSpreadFieldCount fields, all 0 except for counts out of range: 300 positions, negative
  // label and step counts, and a line entry of 90000.
  QStringList fields(kSpreadFieldCount, QStringLiteral("0"));
  fields[0] = QStringLiteral("1.3");
  fields[704] = QStringLiteral("300");    // PositionCount
  fields[705] = QStringLiteral("-5");     // LabelCount
  fields[790] = QStringLiteral("-2");     // StepCount
  fields[711] = QStringLiteral("90000");  // a line from no position
  fields[761] = QStringLiteral("1");
  fields[79] = QStringLiteral("300");   // CardX of position 78
  fields[157] = QStringLiteral("300");  // CardY of position 78
  dir.writeText(SpreadFilePath(8), testing::Bracketed(fields));
  // The open clamps the counts and reports once, naming the file, and PositionCount becomes
  // kMaxPositions.
  ASSERT_TRUE(designer.openSlot(8));
  ASSERT_EQ(messages.shown.size(), 1);
  EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("SP8.DAT")));
  EXPECT_EQ(designer.design().spread().PositionCount, kMaxPositions);
  // Deleting the last position shows that the clamped list is real and editable.
  clickTable(cardOf(kMaxPositions));
  QTest::keyClick(designer.canvas(), Qt::Key_Delete);
  EXPECT_EQ(designer.design().spread().PositionCount, kMaxPositions - 1);
  // The steps the runner would not run are not listed.
  EXPECT_EQ(designer.stepList()->steps()->count(), 0);
}

TEST_F(DesignerWindowTest, AFileOfAnotherVersionIsNotOpened) {
  ASSERT_TRUE(designer.openSlot(2));
  // Slot 2 is opened first so the refusal can be seen to leave it: both the design and the slot
  // choice's index 1 still point at slot 2.
  dir.writeText(SpreadFilePath(6), QStringLiteral("[9.9][他の版]"));
  EXPECT_FALSE(designer.openSlot(6));
  EXPECT_EQ(messages.shown, QStringList{QStringLiteral("スプレッド用データ [ SP6.DAT ] のバージョンが違います。")});
  EXPECT_EQ(designer.design().slot(), 2);
  EXPECT_EQ(designer.slotChoice()->currentIndex(), 1);
}

TEST_F(DesignerWindowTest, UserTextIsShownAsItIsWritten) {
  SpreadDef markup = testing::ScenarioSpread(QStringLiteral("01"));
  markup.Positions[1].LabelText = QStringLiteral("<b>太字</b>");
  testing::WriteSpreadFile(dir, 3, markup);
  ASSERT_TRUE(designer.openSlot(3));
  clickTable(cardOf(1));
  // Markup in a label stays literal in the editor and in the scene's simple text items, which draw
  // plain text.
  EXPECT_EQ(designer.labelEdit()->text(), QStringLiteral("<b>太字</b>"));
  QStringList shown;
  for (const QGraphicsItem* item : designer.canvas()->scene()->items()) {
    if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) shown.append(text->text());
  }
  EXPECT_TRUE(shown.contains(QStringLiteral("<b>太字</b>"))) << shown.join(u'|').toStdString();
}

TEST_F(DesignerWindowTest, TheTableFitsTheCanvasWithoutScrollBarsAndFollowsTheWindowsSize) {
  ASSERT_TRUE(designer.openSlot(2));
  designer.show();
  DesignCanvas* canvas = designer.canvas();
  QScrollArea* area = AreaOf(canvas);
  ASSERT_NE(area, nullptr);
  const auto scrolls = [area] {
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
  };
  // Fitted from the start; the real size is still there, and scrolls in a small window.
  Resize(&designer, {700, 500});
  // Fitting is on from the start; at 100 percent the 816 by 612 table shows at its own size and
  // scrolls in a 700 by 500 window, and findData(0) returns to fitting.
  EXPECT_TRUE(canvas->fitsWindow());
  EXPECT_FALSE(scrolls());
  QComboBox* zoom = Named<QComboBox>(&designer, QStringLiteral("表示の大きさ"));
  emit zoom->activated(zoom->findData(100));
  EXPECT_TRUE(scrolls());
  EXPECT_EQ(canvas->size(), kTable);
  emit zoom->activated(zoom->findData(0));

  double previous = 0;
  for (const QSize size : {QSize(700, 500), QSize(1100, 760), QSize(1500, 620)}) {
    SCOPED_TRACE(::testing::PrintToString(size.width()) + "x" + ::testing::PrintToString(size.height()));
    Resize(&designer, size);
    EXPECT_FALSE(scrolls());
    EXPECT_TRUE(area->viewport()->rect().contains(canvas->geometry()));
    // shown is the table's rectangle in viewport pixels; room widens the viewport by half a pixel
    // on each side for rounding.
    const QRectF shown = canvas->viewportTransform().mapRect(QRectF(QPointF(0, 0), QSizeF(kTable)));
    const QRectF room = QRectF(canvas->viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    EXPECT_TRUE(room.contains(shown)) << shown.width() << "x" << shown.height() << " in " << room.width() << "x"
                                      << room.height();
    // Fitted, not merely smaller: the table reaches two opposite edges, and stands in the middle.
    EXPECT_TRUE(std::abs(shown.width() - room.width()) <= 2 || std::abs(shown.height() - room.height()) <= 2);
    EXPECT_NEAR(shown.center().x(), room.center().x(), 1.0);
    EXPECT_NEAR(shown.center().y(), room.center().y(), 1.0);
    // Each size must give a new zoom, so the fitting really follows the window.
    EXPECT_NE(canvas->zoom(), previous);
    previous = canvas->zoom();
  }
  // A click still lands on the table point under it.
  clickTable({600, 520});
  ASSERT_EQ(designer.design().spread().PositionCount, 4);
  // Scaling rounds, so the new card may sit up to 2 pixels of Manhattan distance from the click.
  EXPECT_LE((cardOf(4) - QPoint(600, 520)).manhattanLength(), 2) << cardOf(4).x() << "," << cardOf(4).y();
  // Another slot keeps the fitting.
  messages.saveAnswers = {SaveAnswer::Discard};
  // Discard answers the prompt about the unsaved click.
  ASSERT_TRUE(designer.openSlot(9));
  EXPECT_TRUE(canvas->fitsWindow());
  EXPECT_FALSE(scrolls());
}

TEST_F(DesignerWindowTest, CtrlSSavesAsTheButtonDoesAndTheStatusLineConfirmsIt) {
  // A fixed clock makes the time in the status line checkable.
  designer.clock = [] { return QTime(21, 40); };
  ASSERT_TRUE(designer.openSlot(9));
  clickTable({200, 200});
  // A jump back with no step to land on: the save asks first.
  designer.stepList()->addStep(36);
  ASSERT_TRUE(testing::ActivateForKeys(&designer));
  designer.canvas()->setFocus();

  // The first Ctrl+S is declined at the problem prompt, so there is neither a file nor a
  // confirmation.
  messages.answers = {false};
  testing::KeyOnFocus(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(messages.shown.size(), 1);
  EXPECT_FALSE(dir.exists(SpreadFilePath(9)));
  EXPECT_FALSE(designer.statusLine()->text().contains(QStringLiteral("保存しました")));

  messages.answers = {true};
  testing::KeyOnFocus(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dir.exists(SpreadFilePath(9)));
  EXPECT_FALSE(designer.modified());
  EXPECT_TRUE(
      designer.statusLine()->text().contains(QStringLiteral("スロット 9「新しいスプレッド」を保存しました（21:40）")))
      << designer.statusLine()->text().toStdString();

  // From a text field too; the name is shown as typed.
  designer.clock = [] { return QTime(9, 5); };
  designer.nameEdit()->setFocus();
  // Typing %1 checks that the name reaches the status text literally, not as a QString::arg
  // placeholder.
  Type(designer.nameEdit(), QStringLiteral("%1改"));
  messages.answers = {true};
  testing::KeyOnFocus(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(context.settings.SpreadNames[9], QStringLiteral("新しいスプレッド%1改"));
  EXPECT_TRUE(designer.statusLine()->text().contains(
      QStringLiteral("スロット 9「新しいスプレッド%1改」を保存しました（09:05）")))
      << designer.statusLine()->text().toStdString();

  // The confirmation belongs to the slot it was saved from.
  ASSERT_TRUE(designer.openSlot(2));
  EXPECT_FALSE(designer.statusLine()->text().contains(QStringLiteral("保存しました")));
}

TEST_F(DesignerWindowTest, TryingOutStepsAsideAndComesBackWithAWayBackToTheStripsPage) {
  struct Case {
    const char* what;
    StripPlace before;
    bool offered;
  };
  // Slot 2 lies on the first page, in its first group.
  for (const Case& c : {Case{"from the fourth page", {3, 6}, true}, Case{"from its own page", {0, 4}, false}}) {
    SCOPED_TRACE(c.what);
    StripPlace strip = c.before;
    std::optional<StripPlace> turnedTo;
    int started = 0;
    designer.stripPlace = [&strip] { return strip; };
    designer.turnStrip = [&](StripPlace place) {
      turnedTo = place;
      strip = place;
    };
    // The callbacks keep a strip of 50-slot pages in 5-slot groups: starting slot n moves it to
    // page (n-1)/50 and group (n-1)%50/5, so slot 2 gives page 0, group 0.
    designer.startSpread = [&](int n) {
      EXPECT_FALSE(designer.isVisible()) << "the designer covers the table";
      started = n;
      strip = {(n - 1) / 50, (n - 1) % 50 / 5};
    };
    designer.show();
    ASSERT_TRUE(designer.openSlot(2));
    clickTable({600, 520});

    // tryOut saves the change before starting, so modified is false, and it hides the window while
    // the spread runs.
    ASSERT_TRUE(designer.tryOut());
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(designer.isVisible());
    EXPECT_TRUE(designer.tryingOut());
    EXPECT_FALSE(designer.modified());

    designer.returnFromTrial();
    EXPECT_TRUE(designer.isVisible());
    EXPECT_FALSE(designer.tryingOut());
    // As it was left: the same slot, its changes still undoable.
    EXPECT_EQ(designer.design().slot(), 2);
    EXPECT_TRUE(designer.undoStack().canUndo());
    // Returning leaves the strip on the slot's page; the back button appears only when the strip
    // had been elsewhere, and for page 3 it names slots 151 to 200, that is 3×50+1 to 4×50.
    EXPECT_EQ(strip.page, 0) << "the strip stays on the spread's page";
    QPushButton* back = designer.pageBackButton();
    EXPECT_EQ(back->isVisible(), c.offered);
    if (c.offered) {
      EXPECT_EQ(back->text(), QStringLiteral("元のページ（151 ～ 200）に戻る"));
      back->click();
      ASSERT_TRUE(turnedTo.has_value());
      EXPECT_EQ(turnedTo->page, 3);
      EXPECT_EQ(turnedTo->group, 6);
      EXPECT_FALSE(back->isVisible());
    }
    // tryOut saved slot 2, so its file is written afresh for the next case.
    testing::WriteSpreadFile(dir, 2, testing::ScenarioSpread(QStringLiteral("1225072737")));
  }

  // Nothing saved, nothing tried: the window stays.
  context.settings.SpreadProtected[2] = 1;
  // A protected slot cannot be saved, so tryOut refuses without starting the spread or hiding the
  // window.
  ASSERT_TRUE(designer.openSlot(2));
  bool started = false;
  designer.startSpread = [&started](int) { started = true; };
  EXPECT_FALSE(designer.tryOut());
  EXPECT_FALSE(started);
  EXPECT_TRUE(designer.isVisible());
  EXPECT_FALSE(designer.tryingOut());
}

TEST_F(DesignerWindowTest, TheTableMessagePreviewLiesOverTheCards) {
  ASSERT_TRUE(designer.openSlot(2));
  QGraphicsScene* scene = designer.canvas()->scene();
  const QGraphicsItem* message = nullptr;
  for (const QGraphicsItem* item : scene->items()) {
    const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
    if (text != nullptr && text->text() == QStringLiteral("心を静めて")) message = item;
  }
  ASSERT_NE(message, nullptr);
  // The middle card lies under the message, which the table centres.
  const QPointF middle = message->sceneBoundingRect().center();
  // The message's centre lies over card 2 as the canvas hit-tests it, yet the message is the
  // topmost item there and has a higher z value than every other item.
  ASSERT_EQ(designer.canvas()->elementAt(middle.toPoint()), (DesignSelection{DesignElement::Card, 2}));
  EXPECT_EQ(scene->items(middle).value(0), message);
  for (const QGraphicsItem* item : scene->items()) {
    if (item != message) {
      EXPECT_GT(message->zValue(), item->zValue());
    }
  }
}

TEST_F(DesignerWindowTest, EveryRowOfTheStepAndSlotListsIsDrawnInTheListsOwnFont) {
  // Rows with kana, with kanji alone, with digits and dashes alone, and numbers of one and two digits.
  testing::WriteSpreadFile(dir, 3, testing::ScenarioSpread(QStringLiteral("02181003233052373800")));
  // Slot 7's name adds a row of kanji alone to the slot list.
  context.settings.SpreadNames[7] = QStringLiteral("十字");
  ASSERT_TRUE(designer.openSlot(3));
  designer.show();
  designer.tabs()->setCurrentWidget(designer.stepList());
  QListWidget* steps = designer.stepList()->steps();
  ASSERT_EQ(steps->count(), 10);
  for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(steps), designer.slotChoice()->view()}) {
    // The raw form of the list's own font; any character it lacks would be drawn from a fallback
    // and is collected in borrowed.
    const QRawFont own = QRawFont::fromFont(list->font());
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      const QString text = list->model()->index(row, 0).data().toString();
      SCOPED_TRACE(text.toStdString());
      // None borrowed from a fallback font picked by what the row holds.
      QString borrowed;
      for (const char32_t c : text.toUcs4()) {
        if (!own.supportsCharacter(c)) borrowed += QString::fromUcs4(&c, 1);
      }
      EXPECT_TRUE(borrowed.isEmpty()) << borrowed.toStdString();
      // Equal row heights also show that no row switched to a taller fallback font.
      EXPECT_EQ(list->sizeHintForRow(row), list->sizeHintForRow(0));
    }
  }
  // The step numbers and the codes stand in columns: each row's name begins at one place.
  const QFontMetricsF metrics(steps->font());
  const auto numbersWidth = [&metrics](const QString& row) {
    // The width of a row's text up to and including the first period, which covers the number
    // part.
    return metrics.horizontalAdvance(row.left(row.indexOf(u'.') + 1));
  };
  for (int row = 1; row < steps->count(); ++row) {
    EXPECT_NEAR(numbersWidth(steps->item(row)->text()), numbersWidth(steps->item(0)->text()), 0.5)
        << steps->item(row)->text().toStdString();
  }
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

TEST_F(DesignerWindowTest, TheClickGuidanceIsTheSlotsOwnAndACopyTakesItAlong) {
  ASSERT_TRUE(designer.openSlot(2));
  QCheckBox* guidance = designer.clickGuidanceBox();
  ASSERT_NE(guidance, nullptr);
  EXPECT_TRUE(guidance->isChecked()) << "on for every spread until it is turned off";
  const QString file = written(2);
  // Unchecking changes the setting for slot 2 only, outside its spread file, so nothing is
  // undoable and the file's bytes stay the same.
  guidance->setChecked(false);
  EXPECT_FALSE(ClickGuidanceOn(context, 2));
  EXPECT_FALSE(designer.modified()) << "no change of the spread file, nothing to undo";
  EXPECT_EQ(written(2), file);

  // Slot 3 shows its own default, which is on, and slot 2 shows off again.
  ASSERT_TRUE(designer.openSlot(3));
  EXPECT_TRUE(guidance->isChecked());
  ASSERT_TRUE(designer.openSlot(2));
  EXPECT_FALSE(guidance->isChecked());

  context.settings.SpreadProtected[2] = 1;
  ASSERT_TRUE(designer.openSlot(2));
  // A copy of protected slot 2 carries the off setting to its new slot.
  ASSERT_TRUE(designer.copyToFreeSlot());
  EXPECT_FALSE(ClickGuidanceOn(context, designer.design().slot()));
}

}  // namespace
}  // namespace quillory
