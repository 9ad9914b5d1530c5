/*
 * Tests the `BevelButton` caption button for keyboard presses, focus marking and accessibility.
 * The fixture places two buttons on a `FramedWindow` that draws their bevels, and records each
 * signal of the first button. Each record holds the button's sunken and selected look and the
 * host's count of frame strokes at that moment. The recorded sequence of a mouse click serves as
 * the reference that key and screen-reader presses must reproduce exactly.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "display/bevel_button.h"
#include "session/app_state.h"
#include "support/keyboard.h"
#include "support/scripted_message_boxes.h"

namespace quillory {
namespace {

using testing::AccessibleOf;
using testing::ActivateForKeys;
using testing::ScriptedMessageBoxes;

// A window with two bevel buttons; every signal of the first is written down with the look the
// button shows at that moment and the frame its host holds.
class PressableLabelTest : public ::testing::Test {
 protected:
  PressableLabelTest() {
    host.resize(200, 80);
    first->setGeometry(20, 20, 70, 20);
    second->setGeometry(110, 20, 70, 20);
    for (BevelButton* b : {first, second}) {
      // Each button draws its bevel on the host window, so frame changes show up in
      // `host.frameStrokes()`, not in the button's own pixels.
      b->setFrameHost(&host, BevelButton::Host::Window);
      b->drawFrame(FrameState::Raised);
    }
    // Only the first button's signals are recorded; the second button exists to give the tab order
    // a second stop.
    QObject::connect(first, &BevelButton::pressed, [this](Qt::MouseButton b) { note("pressed", b); });
    QObject::connect(first, &BevelButton::released, [this](Qt::MouseButton b) { note("released", b); });
    QObject::connect(first, &BevelButton::clicked, [this] { note("clicked", Qt::NoButton); });
  }

  // One line per signal, so that comparing two lists also compares the look and the frame count at
  // each step.
  void note(const char* what, Qt::MouseButton button) {
    seen << QStringLiteral("%1 %2 sunken=%3 selected=%4 strokes=%5")
                .arg(QLatin1String(what))
                .arg(int(button))
                .arg(first->sunken())
                .arg(first->selectedLook())
                .arg(host.frameStrokes().size());
  }

  // Clears the log, then presses and releases the left button over the first button's centre, and
  // returns what was recorded.
  QStringList byMouse() {
    seen.clear();
    QTest::mousePress(first, Qt::LeftButton);
    QTest::mouseRelease(first, Qt::LeftButton);
    return seen;
  }

  AppState state;
  ScriptedMessageBoxes messages;
  FramedWindow host;
  BevelButton* first = new BevelButton(state, messages, QStringLiteral("OK"), &host);
  BevelButton* second = new BevelButton(state, messages, QStringLiteral("閉じる"), &host);
  QStringList seen;
};

TEST_F(PressableLabelTest, PressKeysSendWhatALeftClickSendsAndOtherKeysNothing) {
  ASSERT_TRUE(ActivateForKeys(&host));
  // Three entries are expected from the mouse: pressed, released and clicked.
  const QStringList mouse = byMouse();
  ASSERT_EQ(mouse.size(), 3);
  const std::vector<FrameStroke> framesAfterMouse = host.frameStrokes();

  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool presses;
  };
  const Case cases[] = {
      {Qt::Key_Space, Qt::NoModifier, true},     {Qt::Key_Return, Qt::NoModifier, true},
      {Qt::Key_Enter, Qt::KeypadModifier, true}, {Qt::Key_Return, Qt::ControlModifier, false},
      {Qt::Key_A, Qt::NoModifier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    first->setFocus(Qt::TabFocusReason);
    seen.clear();
    // The whole mouse sequence has to appear on the key press alone; the release is sent after the
    // check only so that the key does not stay down.
    QTest::sendKeyEvent(QTest::Press, first, c.key, QString(), c.modifiers, -1);
    if (c.presses) {
      EXPECT_EQ(seen, mouse);
      // The frame strokes must also end where the mouse click left them.
      EXPECT_EQ(host.frameStrokes(), framesAfterMouse);
    } else {
      EXPECT_TRUE(seen.isEmpty()) << seen.join(u'|').toStdString();
    }
    QTest::sendKeyEvent(QTest::Release, first, c.key, QString(), c.modifiers, -1);
  }
  // A held key presses once: the first event presses, the repeat does not.
  first->setFocus(Qt::TabFocusReason);
  seen.clear();
  // The last argument marks the event as an auto-repeat, which has to produce no signal.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(first, &repeat);
  EXPECT_TRUE(seen.isEmpty());
}

TEST_F(PressableLabelTest, TabReachesTheButtonsAClickTakesNoFocusAndTheMarkShowsOnceKeysMoveTheFocus) {
  ASSERT_TRUE(ActivateForKeys(&host));
  QTest::mouseClick(second, Qt::LeftButton);
  // Clicking the button must not move the keyboard focus to it.
  EXPECT_FALSE(second->hasFocus()) << "a click leaves the focus where it was";

  // Focused by the program in a window the keys have not moved through: no mark.
  first->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(first->hasFocus());
  EXPECT_FALSE(first->showsFocusMark());
  const QImage plain = first->grab().toImage();
  const std::vector<FrameStroke> frames = host.frameStrokes();

  // Two tab steps from the first button wrap round through the second button back to the first.
  const auto walk = testing::TabWalk(first, 2);
  EXPECT_EQ(walk, (std::vector<QWidget*>{first, second, first}));
  EXPECT_TRUE(first->showsFocusMark());
  EXPECT_FALSE(second->showsFocusMark());
  const QImage marked = first->grab().toImage();
  EXPECT_NE(marked, plain);
  // The mark lies inside the caption area; the bevel on the host is untouched.
  EXPECT_EQ(host.frameStrokes(), frames);
  // The top-left pixel is unchanged, which shows that the mark is drawn inside the caption area.
  EXPECT_EQ(marked.pixel(0, 0), plain.pixel(0, 0));
}

TEST_F(PressableLabelTest, AScreenReaderSeesAButtonNamedByItsCaptionAndCanPressIt) {
  testing::AccessibleView view = AccessibleOf(first);
  EXPECT_EQ(view.role, QAccessible::Button);
  EXPECT_EQ(view.name, QStringLiteral("OK"));
  EXPECT_FALSE(view.checkable);
  ASSERT_FALSE(view.actions.isEmpty());
  // The press action has to come first in the action list.
  EXPECT_EQ(view.actions.first(), QAccessibleActionInterface::pressAction());

  const QStringList mouse = byMouse();
  seen.clear();
  // A press through the accessibility interface must record the same three entries as the mouse.
  EXPECT_TRUE(testing::AccessiblePress(first));
  EXPECT_EQ(seen, mouse);

  first->setText(QStringLiteral("クリア"));
  EXPECT_EQ(AccessibleOf(first).name, QStringLiteral("クリア")) << "the name follows the caption";
  // With the caption empty, an explicitly set accessible name becomes the reported name.
  second->setText(QString());
  second->setAccessibleName(QStringLiteral("色 #ff0000"));
  EXPECT_EQ(AccessibleOf(second).name, QStringLiteral("色 #ff0000"));
}

}  // namespace
}  // namespace quillory
