/*
 * Starts a chosen spread and loads its definition. StartSpread takes a new run ticket and empties
 * the model with ClearSpreadDef. LoadSpread then resets the deck, reads the spread file and places
 * the special boxes. ScanProgramForKeyCard has to follow LoadSpread, which resets KeyCardPlanned.
 * The start then leaves the run waiting for the start button and may lay out the cards, checking
 * its ticket after each await. ResetInteraction clears the wait flags that a stopped run leaves
 * behind.
 */
#include "engine/spread_start.h"

#include <QCoreApplication>

#include "datafiles/action_codes.h"
#include "datafiles/card_kind.h"
#include "datafiles/field_file.h"
#include "display/backgrounds.h"
#include "display/bar_buttons.h"
#include "display/colour_settings.h"
#include "display/image_sets.h"
#include "display/spread_display.h"
#include "display/table_scene.h"
#include "engine/program_checks.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"
#include "session/run_control.h"

namespace quillory {
QCoro::Task<> StartSpread(AppContext& context, TableScene& table, int slot) {
  AppState& state = context.state;
  SpreadDef& spread = context.spread;
  if (slot < 1 || slot > kSpreadsPerPage) co_return;
  // A second start while one is still preparing stops every run and clears the waits; the user
  // then has to pick the spread again.
  if (context.run.StartBusy) {
    StopAllRuns(context.run, context.pacing());
    ResetInteraction(context);
    co_return;
  }
  // Spreads are numbered across pages: page 2, slot 7 gives spread 50·2 + 7 = 107.
  const int offset = kSpreadsPerPage * state.ListPage;

  DrawStripButton(context, table, slot, true);
  // StartBusy marks the preparation so a start arriving meanwhile takes the branch above; it is
  // cleared once the spread is read, before any await.
  context.run.StartBusy = true;
  ClearTable(context, table);

  // This start is a run of its own: it ends every older run, and a newer start ends it.
  const RunTicket ticket = BeginSpreadStart(context.run, context.pacing());
  ClearSpreadDef(context);
  ResetInteraction(context);
  // Cards entered for the spread before are not this start's; whoever entered new ones sets them after.
  context.realDeck = {};

  state.CurrentSpread = static_cast<qint16>(offset + slot);
  // ClearSpreadDef leaves the kind alone, so it is reset to tarot before the read.
  spread.Kind = Stored(CardKind::Tarot);
  context.run.StopRequested = false;

  LoadSpread(context, table, state.CurrentSpread);

  RemoveBackgroundImage(table);
  table.message()->hide();
  // The stored number is shown one higher, e.g. BackgroundNumber 0 shows image 1.
  if (spread.BackgroundAtStart == 1) ShowBackgroundImage(context, table, spread.BackgroundNumber + 1);

  for (int i = 1; i <= kSpreadsPerPage; ++i) ShowButtonNormal(context, *table.stripButton(i));
  ShowButtonSelected(context, *table.stripButton(slot));

  // From here the start button begins the run, because StepRunner::startCommand checks
  // AwaitingStart. StartBusy is dropped before the layout awaits, so a later strip click starts a
  // fresh spread instead of only stopping.
  context.run.AwaitingStart = true;
  context.run.StartBusy = false;

  ShowStartButtonReady(context, table);
  ScanProgramForKeyCard(context);
  SetStartCaption(table, QCoreApplication::translate("SpreadStart", "スタート"));

  spread.InitialDeckList = spread.DeckList;

  if (spread.MessageAtStart == 1) ShowTableMessage(context, table);
  if (spread.LayoutAtStart == 1) {
    co_await LayOutCards(context, table);
    // A stop or a newer start may have taken the table during the layout; this start then leaves
    // without touching it further.
    if (ticket.stopped()) co_return;
    DrawSpreadLines(context, table);
    co_await ShowPositionLabels(context, table);
    if (ticket.stopped()) co_return;
  }

  // A missing spread file leaves the table empty, with a notice that the spread settings file does
  // not exist.
  if (state.SpreadLoaded) {
    DrawStripButton(context, table, slot, false);
  } else {
    ClearTable(context, table);
    ResetInteraction(context);
    ShowCentredOnTable(table, *table.message(),
                       QCoreApplication::translate("SpreadStart", "スプレッド設定ファイルが存在しません。"));
  }
}

// Called by StartSpread after ClearSpreadDef and by StepRunner::abortRun without it. So this
// function itself resets the deck state, the opening flags and the special-box flags.
void LoadSpread(AppContext& context, TableScene& table, int n) {
  SpreadDef& spread = context.spread;
  AppState& state = context.state;
  ResetDeckState(context.deck, spread);
  state.MeaningCardOutIndex = 0;
  state.MeaningCardInUse = false;
  state.SignificatorChosen = false;
  state.OpeningActive = false;
  state.ManualOpening = false;
  state.MoveWhileOpening = false;
  spread.SpecialBoxFlags.fill(0);

  const SpreadFileResult result = context.messages.tell(
      ReadSpreadFile(context.dataFiles(), n, table.outerSize(), context.settings.AutoAdjustPositions, spread));
  // Any result other than Absent counts as loaded; the result first goes through
  // context.messages.tell.
  state.SpreadLoaded = result != SpreadFileResult::Absent;

  const QPixmap back = UprightBack(table, spread.Kind);
  // Every card box of the kind and special boxes 79 to 81 get the back picture for the kind just
  // read.
  const int cards = IsRune(spread.Kind) ? kRuneCards : kTarotCards;
  for (int i = 1; i <= cards; ++i) table.cardBox(i)->setPicture(back);
  for (int slot = 79; slot <= 81; ++slot) table.specialBox(slot)->setPicture(back);

  // Centres a box on (x, y): a 60-wide box at x = 300 gets its left edge at 270.
  const auto centreOn = [](PictureBox* box, int x, int y) {
    box->moveTo(x - box->width() / 2.0, y - box->height() / 2.0);
  };
  centreOn(table.specialBox(79), spread.MeaningCardBoxX, spread.MeaningCardBoxY);
  centreOn(table.specialBox(80), spread.SignificatorBoxX, spread.SignificatorBoxY);
  centreOn(table.specialBox(81), spread.KeyCardBoxX, spread.KeyCardBoxY);

  // Cleared on every load; StartSpread sets it again from the program through
  // ScanProgramForKeyCard.
  spread.KeyCardPlanned = 0;
  table.meaningPanel()->moveTo(spread.MeaningPanelX, spread.MeaningPanelY);

  // For spread numbers 1..kSpreadSlots the name comes from the strip's stored names; otherwise
  // Name keeps its value.
  if (state.CurrentSpread >= 1 && state.CurrentSpread <= kSpreadSlots) {
    spread.Name = context.settings.SpreadNames[state.CurrentSpread];
  }
  emit context.events.spreadLoaded();
}

void ClearSpreadDef(AppContext& context) {
  SpreadDef& s = context.spread;
  // Emptying also marks the model as being of the current data version.
  context.state.LoadedVersion = kDataVersion;
  s.Name.clear();
  s.DeckList.clear();
  s.Message.clear();
  s.Program.clear();
  s.Description1.clear();
  s.Description2.clear();
  for (int i = 1; i <= kMaxPositions; ++i) {
    SpreadPosition& p = s.Positions[i];
    p.LabelText.clear();
    p.CardX = p.CardY = p.LabelX = p.LabelY = p.NameX = p.NameY = 0;
    p.Placement = p.ReadingMode = 0;
  }
  s.PositionCount = s.LabelCount = s.DeckCount = s.MeaningDisplayMode = 0;
  s.MeaningPanelX = s.MeaningPanelY = 0;
  s.LineFrom.fill(0);
  s.LineTo.fill(0);
  s.LineEnabled.fill(0);
  s.LineWidth = 0;
  s.MeaningCardBoxX = s.MeaningCardBoxY = s.SignificatorBoxX = s.SignificatorBoxY = 0;
  s.MessageAtStart = s.LayoutAtStart = s.BackgroundAtStart = s.BackgroundNumber = 0;
  s.MeaningCardPosition = 0;
}

void ResetInteraction(AppContext& context) {
  AppState& state = context.state;
  context.run.ProceedSignal = false;
  state.ShuffleRunning = false;
  // Every card-operation mode returns to its default and the pacing ticks stop.
  context.modes = DeckModes{};
  context.pacing().stopTicks();
  // A motion ended by a stop never clears its own mark; left set, it would lock the strip and the
  // start button for good.
  context.run.MotionBusy = false;
}

void ScanProgramForKeyCard(AppContext& context) {
  // Only ever sets the flag; LoadSpread is what clears it.
  if (ProgramHas(context.spread, Code(ActionCode::ShowKeyCard))) context.spread.KeyCardPlanned = 1;
}

}  // namespace quillory
