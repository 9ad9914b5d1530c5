/*
 * Lays out a spread on the table scene. It hides the 78 card boxes and places the spread's boxes
 * face down on their positions, either at once or flying out of a pile at the table centre. It
 * then shows position labels, draws the connecting lines, or readies the name labels, as
 * LayOutSpread chooses from the action code. Each coroutine takes a RunTicket on entry and checks
 * it around its awaits, so a stopped run ends the layout where it stands. Positions come from
 * context.spread.Positions, indexed from 1. ClearTable takes off the table what these put there.
 */
#include "display/spread_display.h"

#include <cmath>

#include "datafiles/action_codes.h"
#include "datafiles/card_kind.h"
#include "datafiles/field_numbers.h"
#include "display/card_faces.h"
#include "display/card_pace.h"
#include "display/colour_value.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/table_scene.h"
#include "platform/screen_units.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
namespace {

// The spread kind picks the name list: rune spreads read the rune cards, all others the tarot
// cards. A card number of 0 or less, or past the end of the list, gives an empty name. That name
// is held in a static so the returned reference stays valid.
const QString& CardName(const AppContext& context, int card) {
  static const QString kNone;
  if (IsRune(context.spread.Kind)) {
    return card >= 1 && card < static_cast<int>(context.cards.Rune.size()) ? context.cards.Rune[card].Name : kNone;
  }
  return card >= 1 && card < static_cast<int>(context.cards.Tarot.size()) ? context.cards.Tarot[card].Name : kNone;
}

// Called after the cards are raised, so the cards never cover the bars. The menu bar is raised
// last and ends above the other three.
void BringBarsToFront(TableScene& table) {
  table.bringToFront(table.upperBar());
  table.bringToFront(table.lowerBar());
  table.bringToFront(table.strip());
  table.bringToFront(table.menuBar());
}

// Gives box i the back its placement asks for; another placement leaves the picture as it is.
void PutBackByPlacement(AppContext& context, TableScene& table, int i) {
  // When BackForPlacement gives nothing, the box keeps whatever picture it has.
  const auto back = BackForPlacement(table, context.spread.Kind, context.spread.Positions[i].Placement);
  if (back) table.cardBox(i)->setPicture(*back);
}

}  // namespace

// RoundHalfEven on the halves keeps an odd size stable: an outer width of 801 gives 400.5, which
// rounds to 400; 803 gives 401.5, which rounds to 402.
void ComputeTableMetrics(TableScene& table) {
  const QSize outer = table.outerSize();
  table.metrics().centreX = RoundHalfEven(outer.width() / 2.0);
  table.metrics().centreY = RoundHalfEven(outer.height() / 2.0);
}

void ShowTableMessage(AppContext& context, TableScene& table) {
  ShowCentredOnTable(table, *table.message(), context.spread.Message);
}

void ShowCentredOnTable(TableScene& table, TableLabel& label, const QString& text) {
  ComputeTableMetrics(table);
  // The caption is set first because it can change the label's size, and that size gives the
  // centring offset on the next line.
  label.setCaption(text);
  label.moveTo(table.metrics().centreX - label.width() / 2.0, table.metrics().centreY - label.height() / 2.0);
  label.show();
  table.bringToFront(&label);
}

QCoro::Task<> LayOutCards(AppContext& context, TableScene& table) {
  // The ticket is taken before any await, so a stop requested while this coroutine is suspended is
  // seen at the next check.
  const RunTicket ticket(context.run);
  Pacing& pacing = context.pacing();
  // All 78 boxes are hidden, not just the spread's, so boxes left by a larger earlier spread
  // disappear.
  for (int i = 1; i <= 78; ++i) {
    table.cardBox(i)->hide();
    co_await pacing.yield();
  }
  const SpreadDef& spread = context.spread;
  CardPace pace(context, table, spread.PositionCount);
  for (int i = 1; i <= spread.PositionCount; ++i) {
    // The ticket is checked both before and after the yield because the run can be stopped while
    // this coroutine is suspended.
    if (ticket.stopped()) co_return;
    co_await pacing.yield();
    if (ticket.stopped()) co_return;
    // The back is set before the move because the box size comes from its picture, and that size
    // gives the centring offset. For example, CardX 500 with a box width of 71 gives 71 / 2 = 35
    // in integer division, so the left edge is 465.
    PutBackByPlacement(context, table, i);
    PictureBox* box = table.cardBox(i);
    const SpreadPosition& position = spread.Positions[i];
    box->moveTo(position.CardX - box->width() / 2, position.CardY - box->height() / 2);
    table.bringToFront(box);
    box->show();
    co_await pace.beat();
    co_await PlayEffectSound(context, 1, 0);
  }
  BringBarsToFront(table);
}

// When there are no frames, the card jumps straight to the end point.
QPoint FlightPoint(QPoint start, int dx, int dy, int frames, int k) {
  if (frames <= 0) return start + QPoint(dx, dy);
  // The fraction of each step is dropped toward zero before the start is added back.
  const double x = start.x() + std::trunc(static_cast<double>(dx) / frames * k);
  // For example, start (100,50), dx 10, dy -6 and 4 frames: step 1 gives 2.5 → 2 and -1.5 → -1, so
  // the point is (102,49). Step 2 gives (105,47).
  const double y = start.y() + std::trunc(static_cast<double>(dy) / frames * k);
  // Both values are already whole numbers here, so the rounding only converts them to int.
  return QPoint(RoundHalfEven(x), RoundHalfEven(y));
}

QCoro::Task<> LayOutCardsWithMotion(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  Pacing& pacing = context.pacing();
  const SpreadDef& spread = context.spread;
  // With reduced motion there are no frames, so each card jumps to its place. The setting is
  // bounded to 0-1000.
  const int frames = context.motion.reduceMotion() ? 0 : std::clamp<int>(context.settings.CardMoveFrames, 0, 1000);
  const qint64 delay = context.settings.CardMotionDelay;
  const int count = spread.PositionCount;

  context.run.MotionBusy = true;
  const QPixmap uprightBack = UprightBack(table, spread.Kind);
  for (int i = 1; i <= 78; ++i) table.cardBox(i)->hide();
  // Every spread box first gets the upright back, so the pile looks alike. Each card takes its
  // placement's back only when it lands.
  for (int i = 1; i <= count; ++i) table.cardBox(i)->setPicture(uprightBack);
  ComputeTableMetrics(table);
  // This is half the size of box 1 after it got the upright back. The pile is the top left corner
  // that centres such a box on the table centre. For example, centre (400,300) and a 71x123 box
  // give a = 36 and b = 62, so the pile is at (364,238).
  const int a = RoundHalfEven(table.cardBox(1)->width() / 2.0);
  const int b = RoundHalfEven(table.cardBox(1)->height() / 2.0);
  const QPoint pile(table.metrics().centreX - a, table.metrics().centreY - b);

  for (int i = 1; i <= count; ++i) {
    if (ticket.stopped()) co_return;
    co_await pacing.yield();
    if (ticket.stopped()) co_return;
    // Boxes are raised in order, so the highest-numbered box ends up on top of the pile.
    table.bringToFront(table.cardBox(i));
    table.cardBox(i)->moveTo(pile.x(), pile.y());
    table.cardBox(i)->show();
  }

  CardPace pace(context, table, count);
  // Where card j comes to rest: centred on its position as the back of its placement is sized.
  const auto restingPlace = [&](int j) {
    // The size is taken from the placement's back rather than the box, because the box gets that
    // back only when the glide's callback runs. Halves are cut toward zero.
    const SpreadPosition& position = spread.Positions[j];
    const auto back = BackForPlacement(table, spread.Kind, position.Placement);
    const QSize size = back ? ShownSize(*back) : QSize(table.cardBox(j)->width(), table.cardBox(j)->height());
    return QPoint(static_cast<int>(std::trunc(position.CardX - size.width() / 2.0)),
                  static_cast<int>(std::trunc(position.CardY - size.height() / 2.0)));
  };
  for (int j = 1; j <= count; ++j) {
    if (ticket.stopped()) co_return;
    co_await pacing.yield();
    // When pace.written() holds, this loop steps the card frame by frame with the set delay.
    // Otherwise pace.beat and pace.glide move it, and the callback finishes it.
    if (pace.written()) {
      co_await pacing.busyWait(delay);
    } else {
      co_await pace.beat();
    }
    if (ticket.stopped()) co_return;
    // Raising box j+1 and then box j keeps the next card directly under the moving one.
    if (j + 1 <= 78) table.bringToFront(table.cardBox(j + 1));
    PictureBox* box = table.cardBox(j);
    table.bringToFront(box);
    if (!pace.written()) {
      const QPoint place = restingPlace(j);
      // j and place are captured by value. context and table are captured by reference, and both
      // outlive the awaited glide.
      co_await pace.glide(j, place, [&context, &table, j, place] {
        PutBackByPlacement(context, table, j);
        table.cardBox(j)->moveTo(place.x(), place.y());
      });
      co_await PlayEffectSound(context, 1, 0);
      continue;
    }
    const SpreadPosition& position = spread.Positions[j];
    // The offset runs from the table centre to the position. Added to the pile corner, it brings a
    // box the size of box 1 to centre on the position.
    const int dx = position.CardX - table.metrics().centreX;
    const int dy = position.CardY - table.metrics().centreY;
    // Once context.motion.finishing() holds, the remaining frames are skipped. The card is still
    // set on its exact place after the loop.
    for (int k = 1; k <= frames && !context.motion.finishing(); ++k) {
      if (ticket.stopped()) co_return;
      co_await pacing.yield();
      co_await pacing.busyWait(delay);
      if (ticket.stopped()) co_return;
      const QPoint step = FlightPoint(pile, dx, dy, frames, k);
      box->moveTo(step.x(), step.y());
    }
    PutBackByPlacement(context, table, j);
    // The final place uses the box's size after its placement back is set, which can differ from
    // box 1's size used for the flight.
    box->moveTo(std::trunc(position.CardX - box->width() / 2.0), std::trunc(position.CardY - box->height() / 2.0));
    co_await PlayEffectSound(context, 1, 0);
  }
  co_await pace.land();

  // This pass raises and shows every spread box again in order, after pace.land.
  for (int k = 1; k <= count; ++k) {
    if (ticket.stopped()) co_return;
    co_await pacing.yield();
    if (ticket.stopped()) co_return;
    table.bringToFront(table.cardBox(k));
    table.cardBox(k)->show();
  }
  BringBarsToFront(table);
  context.run.MotionBusy = false;
}

QCoro::Task<> ShowPositionLabels(AppContext& context, TableScene& table) {
  const RunTicket ticket(context.run);
  Pacing& pacing = context.pacing();
  for (int i = 1; i <= 78; ++i) {
    table.positionLabel(i)->hide();
    co_await pacing.yield();
  }
  const SpreadDef& spread = context.spread;
  // The label count is read separately from the position count, and positions 1 to LabelCount
  // supply the label texts and places.
  for (int i = 1; i <= spread.LabelCount; ++i) {
    if (ticket.stopped()) co_return;
    co_await pacing.yield();
    if (ticket.stopped()) co_return;
    TableLabel* label = table.positionLabel(i);
    const SpreadPosition& position = spread.Positions[i];
    label->setCaption(position.LabelText);
    label->moveTo(RoundHalfEven(position.LabelX - label->width() / 2),
                  RoundHalfEven(position.LabelY - label->height() / 2));
    label->show();
  }
}

void ArmCardNames(AppContext& context, TableScene& table) {
  for (int i = 1; i <= 78; ++i) table.nameLabel(i)->hide();
  // This flag is cleared again by ClearTable.
  context.state.ShowNamesOnOpen = true;
}

void ShowCardName(AppContext& context, TableScene& table, int i) {
  // Out-of-range positions are ignored. The name comes from the card now in the slot and is empty
  // when that card number is unknown.
  if (i < 1 || i > 78) return;
  TableLabel* label = table.nameLabel(i);
  label->setCaption(CardName(context, context.deck.SlotCard[i]));
  const SpreadPosition& position = context.spread.Positions[i];
  label->moveTo(position.NameX - label->width() / 2.0, position.NameY - label->height() / 2.0);
  label->show();
}

void DrawSpreadLines(AppContext& context, TableScene& table) {
  SpreadDef& spread = context.spread;
  // A line mode setting whose leading number is 6 draws inverting lines. Any other value draws in
  // the line colour.
  const auto mode = static_cast<int>(LeadingNumber(context.settings.LineDrawMode)) == 6
                        ? DrawingSurface::DrawMode::Invert
                        : DrawingSurface::DrawMode::CopyPen;
  // A width of 0 is replaced by 1 and written back into the spread.
  if (spread.LineWidth == 0) spread.LineWidth = 1;
  const QColor colour = ColourFromSetting(context.settings.LineColour);
  // Each end is the centre of a box where it stands now, with half pixels rounded half to even.
  const auto centre = [&table](int position) {
    const PictureBox* box = table.cardBox(position);
    return QPointF(RoundHalfEven(box->left() + box->width() / 2.0), RoundHalfEven(box->top() + box->height() / 2.0));
  };
  // Slots 0 to kMaxLines-1 are all visited; those lineIsDrawable rejects are skipped.
  for (int k = 0; k < kMaxLines; ++k) {
    if (!spread.lineIsDrawable(k)) continue;
    table.surface()->drawLine(centre(spread.LineFrom[k]), centre(spread.LineTo[k]), colour, spread.LineWidth, mode);
  }
}

void ClearTable(AppContext& context, TableScene& table) {
  // Erasing drops every drawn line and leaves only the surface background.
  table.surface()->eraseDrawings();
  const QPixmap back = UprightBack(table, context.spread.Kind);
  for (int i = 1; i <= 78; ++i) {
    table.cardBox(i)->hide();
    table.positionLabel(i)->hide();
    table.nameLabel(i)->hide();
    // Every box gets the upright back, so the next layout starts from uniform backs.
    table.cardBox(i)->setPicture(back);
  }
  for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{
           table.meaningPanel(), table.upperBar(), table.specialBox(79), table.specialBox(80), table.specialBox(81),
           table.lowerBar(), table.selectedNumber(), table.message(), table.operationLabel(), table.startMessage(),
           table.reverseButton(), table.selectButton()}) {
    // The meaning panel, both bars, special boxes 79-81, the messages and the two buttons are
    // hidden. The strip and menu bar are left as they are.
    item->hide();
  }
  for (int i = 0; i < 3; ++i) {
    table.topBottomButton(i)->hide();
    table.pileBox(i)->hide();
    table.rangeLabel(i)->hide();
  }
  context.state.ShowNamesOnOpen = false;
}

QCoro::Task<> LayOutSpread(AppContext& context, TableScene& table, int action) {
  const RunTicket ticket(context.run);
  const auto is = [action](ActionCode code) { return action == Code(code); };
  // Only these two actions lay out cards. Motion is used only when ShowCardMotion is exactly 1.
  if (IsAction(action, ActionCode::LayOutCardsLabelsNames, ActionCode::LayOutCards)) {
    if (context.settings.ShowCardMotion == 1) {
      co_await LayOutCardsWithMotion(context, table);
    } else {
      co_await LayOutCards(context, table);
    }
    if (ticket.stopped()) co_return;
  }
  if (is(ActionCode::LayOutCardsLabelsNames) || is(ActionCode::LayOutCardsLabelsLines) ||
      is(ActionCode::LayOutCardsLabels)) {
    // Labels follow the cards in the same run. The ticket is checked again before the lines and
    // names, which complete without awaiting.
    co_await ShowPositionLabels(context, table);
  }
  if (ticket.stopped()) co_return;
  if (is(ActionCode::LayOutCardsLabelsLines) || is(ActionCode::LayOutLines)) DrawSpreadLines(context, table);
  if (is(ActionCode::LayOutCardsLabelsNames) || is(ActionCode::LayOutCardsNames)) ArmCardNames(context, table);
}

}  // namespace quillory
