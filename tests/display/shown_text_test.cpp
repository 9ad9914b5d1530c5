/*
 * Tests the limits put on text before it is shown. `CutForShowing` caps a whole string and appends
 * `CutMarker`, and `CutLongLines` caps each line on its own with `LineCutMarker`. Both are checked
 * through parameterised cases. The file also checks that labels, bevel buttons and
 * `SetCentredText` apply these caps to oversized input. `SetCentredText` reports whether it cut
 * anything.
 */
#include <gtest/gtest.h>

#include <QTextEdit>

#include "display/bevel_button.h"
#include "display/shown_text.h"
#include "display/table_items.h"
#include "display/text_area.h"
#include "session/app_state.h"
#include "support/scripted_message_boxes.h"

namespace quillory {
namespace {

struct CutCase {
  const char* name;
  QString text;
  qsizetype limit;
  QString expected;
};

class CutForShowingTest : public ::testing::TestWithParam<CutCase> {};

// Each `CutCase` supplies the input, the length limit and the exact expected output; the name
// field becomes the test name.
TEST_P(CutForShowingTest, KeepsWhatFitsAndMarksWhatIsCut) {
  EXPECT_EQ(CutForShowing(GetParam().text, GetParam().limit), GetParam().expected);
}

class CutLongLinesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutLongLinesTest, CutsEachLineOnItsOwn) {
  EXPECT_EQ(CutLongLines(GetParam().text, GetParam().limit), GetParam().expected);
}

// Placed so that a limit of 3 falls between its two UTF-16 units, after "ab".
const QString kFace = QString::fromUcs4(U"\U0001F0A1");  // one character, two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Texts, CutForShowingTest,
    ::testing::Values(CutCase{"Shorter", QStringLiteral("愚者"), 5, QStringLiteral("愚者")},
                      CutCase{"Exactly", QStringLiteral("12345"), 5, QStringLiteral("12345")},
                      CutCase{"Longer", QStringLiteral("123456"), 5, QStringLiteral("12345") + CutMarker()},
                      CutCase{"Empty", QString(), 0, QString()},
                      // The cut falls between the two halves of a pair: the pair goes whole.
                      CutCase{"Surrogate", QStringLiteral("ab") + kFace + QStringLiteral("cd"), 3,
                              QStringLiteral("ab") + CutMarker()},
                      CutCase{"LineBreak", QStringLiteral("ab\r\ncd"), 3, QStringLiteral("ab") + CutMarker()}),
    [](const ::testing::TestParamInfo<CutCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Lines, CutLongLinesTest,
    ::testing::Values(CutCase{"AllShort", QStringLiteral("abc\nde\n"), 3, QStringLiteral("abc\nde\n")},
                      CutCase{"FirstAndLast", QStringLiteral("abcd\nab\nabcdef"), 3,
                              QStringLiteral("abc") + LineCutMarker() + QStringLiteral("\nab\nabc") + LineCutMarker()},
                      CutCase{"EmptyLinesKept", QStringLiteral("\n\nabcd\n"), 2,
                              QStringLiteral("\n\nab") + LineCutMarker() + QStringLiteral("\n")}),
    [](const ::testing::TestParamInfo<CutCase>& param) { return std::string(param.param.name); });

// Fields of megabytes, as a hostile or damaged file gives them.
const QString kHuge(3 * 1024 * 1024, QLatin1Char('x'));

TEST(ShownTextTest, LabelsAndButtonsHoldABoundedCaption) {
  TableLabel label;
  label.setCaption(kHuge);
  // The label keeps exactly what `CutForShowing` gives at `kMaxLabelLength`.
  EXPECT_EQ(label.caption(), CutForShowing(kHuge, kMaxLabelLength));
  label.setCaption(QStringLiteral("短い"));
  EXPECT_EQ(label.caption(), QStringLiteral("短い"));

  AppState state;
  testing::ScriptedMessageBoxes messages;
  BevelButton button(state, messages, kHuge, nullptr);
  EXPECT_EQ(button.text(), CutForShowing(kHuge, kMaxLabelLength));
  button.setText(kHuge + QStringLiteral("y"));
  EXPECT_TRUE(button.text().endsWith(CutMarker()));
  // The caption never grows past the limit plus the marker's own length.
  EXPECT_LE(button.text().size(), kMaxLabelLength + CutMarker().size());
}

TEST(ShownTextTest, ATextAreaSaysWhetherItCutTheText) {
  QTextEdit edit;
  EXPECT_FALSE(SetCentredText(&edit, QStringLiteral("一行\r\n二行")));
  // CR LF in the input becomes LF inside the edit, and nothing is cut, so the call returns false.
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("一行\n二行"));
  // Many short lines: cut at the end.
  const QString manyLines = QStringLiteral("行\r\n").repeated(kMaxShownTextLength / 3 + 1);
  EXPECT_TRUE(SetCentredText(&edit, manyLines));
  EXPECT_EQ(FromTextArea(edit.toPlainText()), CutForShowing(manyLines, kMaxShownTextLength));
  // Filling the edit from code must not mark its document as changed.
  EXPECT_FALSE(edit.document()->isModified());
  // One line with no place to break: cut where a line must end.
  const QString oneLine = QStringLiteral("前\r\n") + QString(kMaxShownLineLength + 1, QLatin1Char('z'));
  EXPECT_TRUE(SetCentredText(&edit, oneLine));
  EXPECT_EQ(edit.toPlainText(),
            QStringLiteral("前\n") + QString(kMaxShownLineLength, QLatin1Char('z')) + LineCutMarker());
}

}  // namespace
}  // namespace quillory
