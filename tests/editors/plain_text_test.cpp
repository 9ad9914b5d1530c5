/*
 * Checks that three windows show spread names and card list captions as plain text, never as rich
 * text. The fixture saves a tall red picture in the temporary directory and loads the spread
 * strip. Each case does three things: it stores a text containing markup where a window reads it,
 * opens that window through make, and returns the label showing the text. make keeps ownership of
 * every window, so the destructor can hide them all. The test then requires each label to keep
 * plain format, show the text unchanged, and stay shorter than the picture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <functional>
#include <memory>
#include <vector>

#include "display/bevel_button.h"
#include "editors/card_settings_window.h"
#include "editors/settings_spread_page.h"
#include "editors/settings_window.h"
#include "editors/spread_list_window.h"
#include "engine/spread_strip.h"
#include "support/table_fixture.h"

namespace quillory {
namespace {

// A picture far taller than any line of text: a label that took a name as markup would load it
// and grow to its height.
constexpr int kTallPicture = 400;

class PlainTextTest : public testing::TableFixture {
 public:
  PlainTextTest() {
    QImage tall(4, kTallPicture, QImage::Format_RGB32);
    tall.fill(Qt::red);
    // The picture must exist on disk, so a label that read the image tag as markup would really
    // load it and grow.
    EXPECT_TRUE(tall.save(dir.path(QStringLiteral("tall.png"))));
    // Loaded here, before any case passes the strip to a window it constructs.
    strip.load(1280);
  }
  ~PlainTextTest() override {
    // Hides every window made through make before the vector frees them.
    for (auto& window : windows) window->hide();
  }

  template <typename Window, typename... Args>
  Window* make(Args&&... args) {
    // The vector owns the window, so it outlives the case lambda that asked for it; the returned
    // pointer only borrows it.
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    Window* raw = window.get();
    windows.push_back(std::move(window));
    return raw;
  }

  // The fixture's members are public: the cases reach them through a reference.
  using TableFixture::context;
  using TableFixture::table;
  // Built from the base fixture's context and table, which are constructed before any member of
  // this class.
  SpreadStrip strip{context, table};
  std::vector<std::unique_ptr<QWidget>> windows;
};

struct Shown {
  const char* where;
  // Stores the text where the window reads it, opens the window and returns the label showing it.
  std::function<QLabel*(PlainTextTest&, const QString&)> show;
};

TEST_F(PlainTextTest, NamesFromFilesAndTheUserAreShownAsTheyAreNeverAsMarkup) {
  // The second text points at the tall picture and the third adds an image tag on a device file
  // plus Japanese italics; read as markup, either would change the label's text or its height.
  const QString texts[] = {
      QStringLiteral("<b>x</b>"),
      QStringLiteral("<img src=\"%1\">").arg(dir.path(QStringLiteral("tall.png"))),
      QStringLiteral("<img src=\"/dev/zero\"><i>名前</i>"),
  };
  const Shown cases[] = {
      {"spread list entry",
       [](PlainTextTest& a, const QString& text) -> QLabel* {
         a.context.settings.SpreadNames[1] = text;
         auto* window = a.make<SpreadListWindow>(a.context, a.table, a.strip);
         window->open();
         return window->entry(1);
       }},
      {"settings window spread name",
       [](PlainTextTest& a, const QString& text) -> QLabel* {
         a.context.settings.SpreadNames[1] = text;
         auto* window = a.make<SettingsWindow>(a.context, a.table, a.strip);
         window->open();
         return window->spreadPage()->nameLabel(1);
       }},
      {"card settings list caption",
       [](PlainTextTest& a, const QString& text) -> QLabel* {
         a.context.settings.TarotListCaptions[1] = text;
         auto* window = a.make<CardSettingsWindow>(a.context);
         window->open();
         return window->tarotButton(1);
       }},
  };
  // Every case runs with every text, nine windows in all; each run opens a fresh window, and
  // earlier ones stay alive until the fixture ends.
  for (const Shown& c : cases) {
    for (const QString& text : texts) {
      QLabel* label = c.show(*this, text);
      ASSERT_NE(label, nullptr) << c.where;
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.where << ": " << text.toStdString();
      EXPECT_EQ(label->text(), text) << c.where;
      // The size hint stays under the picture's height only if no picture was loaded into the
      // label.
      EXPECT_LT(label->sizeHint().height(), kTallPicture) << c.where << ": " << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace quillory
