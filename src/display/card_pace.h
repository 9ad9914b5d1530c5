#pragma once

#include <QPoint>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <vector>

#include "session/motion_control.h"
#include "session/run_control.h"

namespace quillory {

class AppContext;
class PictureBox;
class TableScene;

// How long the motions of a tempo take. A whole-deck operation spreads its cards over at most
// deckTime whatever the deck's size; two cards never start further apart than the longest gap.
struct TempoTimes {
  std::chrono::milliseconds glide;
  std::chrono::milliseconds deckTime;
  std::chrono::milliseconds longestGap;
};
TempoTimes TimesOf(Tempo tempo);

// The pace of one operation that moves or shows cards one after another. In the written tempo it
// is the classic one: the card motion delay between cards, every glide frame by frame, every
// sound waited out. In the others the cards start at staggered times within the tempo's time and
// their glides overlap, each drawn at the display's refresh from the time it has been under way.
// While it lives a motion is under way, which a click finishes at once.
class CardPace {
 public:
  // cards: how many cards the operation takes one after another.
  CardPace(AppContext& context, TableScene& table, int cards);
  CardPace(const CardPace&) = delete;
  CardPace& operator=(const CardPace&) = delete;

  bool written() const { return written_; }

  // The gap before the next card.
  QCoro::Task<> beat();

  // Card box k glides from where it is to target and ends exactly there; landed runs when it has
  // arrived. In the written tempo the glide is over when this returns; otherwise it goes on
  // beside the operation until land(). A stop leaves the box where it is.
  QCoro::Task<> glide(int k, QPoint target, std::function<void()> landed = {});

  // Any box of the table (a pile) glides the same way beside the operation; not in the written
  // tempo, where each operation moves its piles frame by frame itself.
  void glideBox(PictureBox* box, QPoint target, std::function<void()> landed = {});

  // Every glide begun has arrived (or the run stopped).
  QCoro::Task<> land();

 private:
  struct Glide {
    PictureBox* box = nullptr;
    QPoint from;
    QPoint to;
    std::chrono::nanoseconds start{};
    std::function<void()> landed;
    bool done = false;
  };

  // Every glide to where the clock puts it; the ones that arrive land in the order they began.
  void advance();
  QCoro::Task<> drawUntil(std::chrono::nanoseconds due);
  // The time a glide is drawn at: the last of its at most steps_ steps that has begun.
  std::chrono::nanoseconds shownStep(std::chrono::nanoseconds elapsed) const;

  AppContext& context_;
  TableScene& table_;
  RunTicket ticket_;
  MotionScope scope_;
  bool written_;
  std::chrono::nanoseconds glideTime_{};
  std::chrono::nanoseconds gap_{};
  std::chrono::nanoseconds begun_{};
  int beats_ = 0;
  int steps_ = 0;
  std::vector<Glide> glides_;
};

// The classic glide: card box k moves towards (tx, ty) in the given number of frames, each step
// computed from the start and rounded down, so the last may end a pixel short: the caller puts the
// box on the target afterwards. A stop leaves the box where it is.
QCoro::Task<> MoveCardSmoothly(AppContext& context, TableScene& table, int k, int tx, int ty, int frames);

// Where a glide of the given length stands after elapsed: eased, so a card leaves briskly and
// settles gently, and exactly on the target at the end.
QPoint GlidePoint(QPoint from, QPoint to, std::chrono::nanoseconds elapsed, std::chrono::nanoseconds length);

}  // namespace quillory
