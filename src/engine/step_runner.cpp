/*
 * Runs a loaded spread's program one step at a time. startCommand takes a ticket and launches
 * runNextStep, which walks entries 0..StepCount over the program prefixed with "00", so entry e is
 * the program's e-th code. Each entry goes through dispatchAction, which performs the action and
 * may wait for the user, and then through finishStep, which tidies opening steps and readies the
 * start button. A step that waits gets a note from WhatFollows and NoteFor saying what the next
 * click leads to. Jumps pass through context.run.Jump, and stops or newer runs end a run through
 * its ticket.
 */
#include "engine/step_runner.h"

#include <QCoreApplication>

#include <optional>

#include "datafiles/action_codes.h"
#include "datafiles/field_numbers.h"
#include "deck/cut_operations.h"
#include "deck/draw_cards.h"
#include "deck/opening.h"
#include "deck/proceed.h"
#include "deck/shuffle.h"
#include "deck/shuffle_motion.h"
#include "deck/top_bottom.h"
#include "display/backgrounds.h"
#include "display/bar_buttons.h"
#include "display/colour_settings.h"
#include "display/image_sets.h"
#include "display/sounds.h"
#include "display/spread_display.h"
#include "display/table_notes.h"
#include "display/table_scene.h"
#include "engine/program_checks.h"
#include "engine/real_deck_run.h"
#include "engine/spread_start.h"
#include "results/meaning_panel.h"
#include "results/reading_result.h"
#include "session/app_context.h"
#include "session/deck_state.h"
#include "session/spread_options.h"

namespace quillory {
namespace {

//: The button that moves a reading on to its next step.
QString NextCaption() { return QCoreApplication::translate("quillory::StepRunner", "次へ"); }

// Counts a run for as long as its coroutine lives.
class RunUnderWay {
 public:
  // Counts up on entry and down when the coroutine frame is destroyed, including after a stop.
  explicit RunUnderWay(int& count) : count_(count) { ++count_; }
  ~RunUnderWay() { --count_; }
  RunUnderWay(const RunUnderWay&) = delete;
  RunUnderWay& operator=(const RunUnderWay&) = delete;

 private:
  int& count_;
};

}  // namespace

int StepCode(const QString& steps, int e) {
  // Entry e is the two characters at 2e, read by LeadingNumber, e.g. e = 1 in "001205" reads "12".
  // A negative e or one past the text gives 0.
  if (e < 0 || 2 * static_cast<qsizetype>(e) >= steps.size()) return 0;
  return static_cast<int>(LeadingNumber(QStringView(steps).mid(2 * static_cast<qsizetype>(e), 2)));
}

namespace {

bool IsDraw(int code) { return IsAction(code, ActionCode::DrawAtInterval, ActionCode::DrawAtRandom); }

// Whether the step of this code stops for the user, as dispatchAction runs it now.
bool WaitsForUser(const AppContext& context, int code) {
  // With a real deck, the skipped steps and the draws run without stopping, so they never get a
  // note.
  if (context.realDeck.active && (SkippedForRealDeck(code) || IsDraw(code))) return false;
  switch (static_cast<ActionCode>(code)) {
    // Asks only when no significator is chosen yet, and never with a real deck, where the entered
    // one is taken.
    case ActionCode::SelectSignificator: return !context.state.SignificatorChosen && !context.realDeck.active;
    // These must match the steps dispatchAction waits on. Otherwise a note is built for a step
    // that never shows it, or a waiting step gets none.
    case ActionCode::ShuffleAutomatic:
    case ActionCode::ShuffleManual:
    case ActionCode::ReverseOrder:
    case ActionCode::SwapAroundCut:
    case ActionCode::ReverseAroundCut:
    case ActionCode::ChooseTopBottom:
    case ActionCode::CutTwoChooseTopBottom:
    case ActionCode::CutThreeChooseTopBottom:
    case ActionCode::DrawAtInterval:
    case ActionCode::DrawAtChosenPositions:
    case ActionCode::DrawAtRandom:
    case ActionCode::OpenAll:
    case ActionCode::OpenOneByOne:
    case ActionCode::Pause: return true;
    default: return false;
  }
}

}  // namespace

AfterWait WhatFollows(const AppContext& context, const QString& steps, int e) {
  // Looks only at the entries after e and takes the first that decides. E.g. Pause, ShowResults,
  // JumpToFirst gives StartsAgain at the pause, since ShowResults does not wait.
  for (int f = e + 1; f <= context.spread.StepCount; ++f) {
    const int code = StepCode(steps, f);
    if (code == Code(ActionCode::EndSpread)) return AfterWait::EndsSpread;
    if (JumpTarget(code)) return AfterWait::StartsAgain;
    if (WaitsForUser(context, code)) return AfterWait::GoesOn;
  }
  // No end, jump or wait remains, so the program runs out after this wait.
  return AfterWait::EndsProgram;
}

// readingDone adds a line saying the reading is over. GoesOn gives an empty note, and EndsProgram
// gives a note only after a draw; that note alone is built with its flag true, which Pause reads
// to keep the note after the click.
ProceedNote StepRunner::NoteFor(AfterWait after, bool readingDone) {
  const QString over = readingDone ? tr("占いは終わりました。") + QLatin1Char('\n') : QString();
  switch (after) {
    case AfterWait::GoesOn: break;
    case AfterWait::EndsSpread: return {over + tr("「次へ」で最初の画面に戻ります。"), false};
    case AfterWait::StartsAgain:
      return {readingDone ? over + tr("「次へ」でもう一度占います。") : tr("「次へ」で手順のはじめに戻ります。"),
              false};
    case AfterWait::EndsProgram:
      if (readingDone) return {over + tr("もう一度占うときは、スプレッドを選んでください。"), true};
      break;
  }
  return {};
}

StepRunner::StepRunner(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  // SpreadStrip listens to the same presses; this runner handles the table, card boxes, labels and
  // message.
  connect(&table_, &TableScene::pressed, this, &StepRunner::onPressed);
}

void StepRunner::startCommand() {
  // Once a run is going, the same command tells the waiting step to proceed instead of starting
  // another run.
  if (!context_.run.AwaitingStart) {
    SignalProceed(context_, table_);
    return;
  }
  context_.run.AwaitingStart = false;
  // A fresh ticket for this run; runNextStep checks it after its awaits.
  const RunTicket ticket = BeginRun(context_.run, context_.pacing());
  context_.run.ClickGuidance = ClickGuidanceOn(context_, context_.state.CurrentSpread);
  table_.setMessageNote(QString());
  ShowStartButtonTaken(context_, table_);
  ClearTable(context_, table_);
  // The run goes on by itself between the user's clicks; a stop or a newer run ends it.
  [[maybe_unused]] auto run = runNextStep(ticket);
}

void StepRunner::tableStartCommand() {
  const AppState& state = context_.state;
  // Ignored during a motion or with no spread chosen; endSpread sets CurrentSpread to 0.
  if (context_.run.MotionBusy || state.CurrentSpread == 0) return;
  // Acts only when a start is awaited or a spread was read.
  if (context_.run.AwaitingStart || state.SpreadLoaded) startCommand();
}

namespace {

// The cards entered from a real deck serve the run they were entered for, however it ends.
class RealDeckInUse {
 public:
  RealDeckInUse(AppContext& context, RunTicket ticket) : context_(context), ticket_(ticket) {}
  ~RealDeckInUse() {
    // A superseded run leaves the entries alone: a newer start has already emptied them and may
    // have set new ones for its own run.
    if (!ticket_.superseded()) context_.realDeck = {};
  }
  RealDeckInUse(const RealDeckInUse&) = delete;
  RealDeckInUse& operator=(const RealDeckInUse&) = delete;

 private:
  AppContext& context_;
  RunTicket ticket_;
};

}  // namespace

QCoro::Task<bool> StepRunner::runNextStep(RunTicket ticket) {
  // Declared in this order, so the entries are released before the run stops being counted.
  const RunUnderWay underWay(runsUnderWay_);
  const RealDeckInUse realDeck(context_, ticket);
  const SpreadDef& spread = context_.spread;
  ClearTable(context_, table_);
  context_.run.Jump = JumpRequest::None;
  // The "00" prefix makes entry 0 the clearing code and makes entries 1-based, like
  // CheckProgram's.
  const QString steps = QStringLiteral("00") + spread.Program;
  DrawMenuButton(context_, table_, kStartButtonIndex, false);
  int e = 0;
  // This pass through the program has drawn its cards: what follows its last wait ends a reading.
  bool readingDone = false;
  for (;;) {
    if (ticket.stopped()) co_return false;
    // Checked before every entry; a deck too small for the spread abandons the run through
    // abortRun.
    if (!DeckCoversPositions(spread)) {
      abortRun();
      co_return false;
    }
    int code = StepCode(steps, e);
    // Cards laid face up are all opened at once.
    if (context_.realDeck.active && context_.realDeck.faceUp && code == Code(ActionCode::OpenOneByOne)) {
      code = Code(ActionCode::OpenAll);
    }
    // Only a step that waits gets a note, worked out before the step runs so it can show during
    // the wait.
    const ProceedNote note =
        WaitsForUser(context_, code) ? NoteFor(WhatFollows(context_, steps, e), readingDone) : ProceedNote{};
    co_await dispatchAction(code, ticket, note);
    co_await finishStep(code, ticket);
    if (ticket.stopped()) co_return false;
    // After a draw, the next end or jump finishes a reading, which changes the wording of later
    // notes.
    if (IsDraw(code)) readingDone = true;
    if (context_.run.Jump != JumpRequest::None) {
      // A jump starts the reading over, so the table is cleared and the reading counts as not
      // done.
      readingDone = false;
      ClearTable(context_, table_);
      // The loop's step forward below lands on the jump's target entry.
      e = static_cast<int>(context_.run.Jump) - 2;
      context_.run.Jump = JumpRequest::None;
    }
    co_await context_.pacing().yield();
    ++e;
    if (e > spread.StepCount) {
      // The table holds the reading; the user is told it is over and how to begin another.
      const QString over = NoteFor(AfterWait::EndsProgram, readingDone).text;
      if (!over.isEmpty() && !ticket.stopped()) ShowTableNote(table_, over);
      co_return true;
    }
  }
}

void StepRunner::abortRun() {
  // A deck too small for the spread: the spread is read again as it was started, without a word.
  StopAllRuns(context_.run, context_.pacing());
  ResetInteraction(context_);
  // Re-reads the current spread's file and resets the deck, so the next start begins from the
  // spread as defined.
  LoadSpread(context_, table_, context_.state.CurrentSpread);
  ClearTable(context_, table_);
}

QCoro::Task<bool> StepRunner::dispatchAction(int code, RunTicket ticket, ProceedNote note) {
  AppState& state = context_.state;
  SpreadDef& spread = context_.spread;
  // Awaited into a variable: with gcc 12 a co_await inside a condition resumes a dead frame.
  bool done = true;
  const bool realDeck = context_.realDeck.active;
  // Shuffles, cuts and order changes already happened in the user's hands; the step only blanks
  // the caption.
  if (realDeck && SkippedForRealDeck(code)) {
    SetStartCaption(table_, QString());
    co_return true;
  }
  // Steps that wait for a click show NextCaption on the start button; immediate steps blank it.
  switch (static_cast<ActionCode>(code)) {
    case ActionCode::ClearTable:
      SetStartCaption(table_, QString());
      ClearTable(context_, table_);
      break;
    case ActionCode::ShowMessage:
      SetStartCaption(table_, QString());
      table_.setMessageNote(QString());
      ShowTableMessage(context_, table_);
      break;
    case ActionCode::ShowDescription:
      SetStartCaption(table_, QString());
      if (windows.showDescription) windows.showDescription();
      break;
    case ActionCode::LayOutCardsLabelsNames:
    case ActionCode::LayOutCardsLabelsLines:
    case ActionCode::LayOutCardsNames:
    case ActionCode::LayOutCardsLabels:
    case ActionCode::LayOutCards:
    case ActionCode::LayOutLines:
      SetStartCaption(table_, QString());
      co_await LayOutSpread(context_, table_, code);
      // After a layout with real cards laid face up, the entered faces are shown, except for a
      // lines-only layout or a stopped run.
      if (realDeck && context_.realDeck.faceUp && !ticket.stopped() && code != Code(ActionCode::LayOutLines)) {
        ShowEnteredFaces(context_, table_);
      }
      break;
    case ActionCode::ShuffleAutomatic: done = co_await ShuffleAutomatic(context_, table_); break;
    case ActionCode::ShuffleManual: done = co_await ShuffleManual(context_, table_); break;
    case ActionCode::ShuffleInternal:
      SetStartCaption(table_, QString());
      ShuffleInternal(context_, table_);
      break;
    case ActionCode::ReverseOrder:
      SetStartCaption(table_, NextCaption());
      co_await ReverseCardOrder(context_, table_);
      break;
    case ActionCode::SwapAroundCut:
      SetStartCaption(table_, NextCaption());
      co_await SwapAroundCut(context_, table_);
      break;
    case ActionCode::ReverseAroundCut:
      SetStartCaption(table_, NextCaption());
      co_await ReverseAroundCut(context_, table_);
      break;
    case ActionCode::SelectSignificator:
      // With a real deck the entered significator is taken instead of asking. Either way, a
      // significator already chosen, e.g. before a jump back, is kept.
      if (realDeck) {
        if (!state.SignificatorChosen) TakeEnteredSignificator(context_);
      } else if (!state.SignificatorChosen) {
        SetStartCaption(table_, NextCaption());
        co_await SelectSignificator(context_, table_);
      }
      break;
    case ActionCode::ChooseTopBottom:
      SetStartCaption(table_, NextCaption());
      co_await ChooseTopBottom(context_, table_);
      break;
    case ActionCode::CutTwoChooseTopBottom:
      SetStartCaption(table_, NextCaption());
      co_await CutTwoChooseTopBottom(context_, table_);
      break;
    case ActionCode::CutThreeChooseTopBottom:
      SetStartCaption(table_, NextCaption());
      co_await CutThreeChooseTopBottom(context_, table_);
      break;
    case ActionCode::ResetCardOrder:
      SetStartCaption(table_, QString());
      InitialiseCardOrder(state, context_.run, context_.deck, spread);
      break;
    case ActionCode::DrawAtInterval:
    case ActionCode::DrawAtChosenPositions:
    case ActionCode::DrawAtRandom:
      // A real deck replaces the draw with the entered cards; LayEnteredCards also settles the key
      // card, so DetermineKeyCard is not called on this path.
      if (realDeck) {
        SetStartCaption(table_, QString());
        LayEnteredCards(context_, table_);
        RecordReading(context_);
        break;
      }
      SetStartCaption(table_, NextCaption());
      if (code == Code(ActionCode::DrawAtInterval)) co_await DrawAtInterval(context_, table_);
      if (code == Code(ActionCode::DrawAtChosenPositions)) co_await DrawAtChosenPositions(context_, table_);
      if (code == Code(ActionCode::DrawAtRandom)) co_await DrawAtRandom(context_, table_);
      // A draw ended by a stop records nothing: the table may hold another spread by now.
      if (ticket.stopped()) break;
      // The key card is worked out from the finished draw before the reading is recorded.
      DetermineKeyCard(context_, table_);
      RecordReading(context_);
      break;
    case ActionCode::AllowMovingWhileOpening: state.MoveWhileOpening = true; break;
    case ActionCode::OpenAll:
      SetStartCaption(table_, NextCaption());
      // The significator box is shown only when one was chosen.
      if (state.SignificatorChosen) table_.specialBox(kSignificatorSlot)->show();
      state.OpeningActive = true;
      state.ManualOpening = true;
      co_await OpenAllCards(context_, table_);
      ExportIfAsked(context_);
      // All cards are open already, so the note can show at once.
      done = co_await openingWait(ticket, false, note);
      break;
    case ActionCode::OpenOneByOne:
      SetStartCaption(table_, NextCaption());
      // For opening one by one, the significator turns face down again and OpenedCount restarts at
      // 0.
      if (state.SignificatorChosen) {
        PictureBox* box = table_.specialBox(kSignificatorSlot);
        box->setPicture(UprightBack(table_, spread.Kind));
        FaceShownFlag(context_, kSignificatorSlot) = 0;
        box->show();
      }
      context_.deck.OpenedCount = 0;
      state.OpeningActive = true;
      state.ManualOpening = true;
      done = co_await openingWait(ticket, true, note);
      break;
    case ActionCode::ShowResults:
      SetStartCaption(table_, NextCaption());
      if (windows.showResults) windows.showResults();
      break;
    case ActionCode::ShowCardMeaning:
      SetStartCaption(table_, NextCaption());
      ShowCardMeaning(context_, table_);
      break;
    case ActionCode::ShowMeaningCard:
      SetStartCaption(table_, NextCaption());
      // A meaning card already in use is turned face down again and shown; the first time, only
      // the flag is set.
      if (state.MeaningCardInUse) {
        PictureBox* box = table_.specialBox(kMeaningCardSlot);
        box->setPicture(UprightBack(table_, spread.Kind));
        FaceShownFlag(context_, kMeaningCardSlot) = 0;
        box->show();
      }
      state.MeaningCardInUse = true;
      break;
    case ActionCode::ShowKeyCard: {
      SetStartCaption(table_, NextCaption());
      PictureBox* box = table_.specialBox(kKeyCardSlot);
      box->setPicture(UprightBack(table_, spread.Kind));
      FaceShownFlag(context_, kKeyCardSlot) = 0;
      box->show();
      spread.KeyCardPlanned = 1;
      break;
    }
    case ActionCode::JumpToFirst:
    case ActionCode::JumpToSecond:
    case ActionCode::JumpToThird:
      SetStartCaption(table_, QString());
      // JumpTarget is never empty for these three codes. The request stores target + 1, which
      // runNextStep turns back into the target entry.
      context_.run.Jump = static_cast<JumpRequest>(*JumpTarget(code) + 1);
      break;
    case ActionCode::Pause: {
      SetStartCaption(table_, NextCaption());
      TableNote told(context_, table_);
      told.show(note.text);
      done = co_await WaitForProceed(context_, ticket);
      // The note stays on the table only when its flag is set and the user proceeded.
      if (note.outlastsWait && done) told.keep();
      break;
    }
    case ActionCode::EndSpread: endSpread(); break;
    case ActionCode::ClearBackground: RemoveBackgroundImage(table_); break;
    default:
      if (IsAction(code, ActionCode::FirstBackground, ActionCode::LastBackground)) {
        // Background codes count images from 1: FirstBackground shows image 1 and the next code
        // shows image 2.
        ShowBackgroundImage(context_, table_, code - Code(ActionCode::FirstBackground) + 1);
      }
      if (IsAction(code, ActionCode::FirstSound, ActionCode::LastSound)) {
        // Sound codes count from 1 the same way, and the step awaits PlayActionSound before it
        // finishes.
        co_await PlayActionSound(context_, code - Code(ActionCode::FirstSound) + 1);
      }
      // Codes 3, 16, 17, 29 and any outside 0-59 do nothing; the step still counts.
      break;
  }
  co_return done;
}

QCoro::Task<bool> StepRunner::openingWait(RunTicket ticket, bool byHand, ProceedNote note) {
  std::optional<ClickGuidance> guidance;
  // Click guidance appears only when the user opens cards by hand.
  if (byHand) guidance.emplace(context_, table_, ClickWait::OpenCards);
  TableNote told(context_, table_);
  // The words about what comes next wait until every card lies face up.
  const auto tellWhenAllOpen = [&] {
    // Shows the note once, and only when no note is shown yet, there is a note, and every card
    // lies face up; the guidance gives way to it.
    if (told.text().isEmpty() && !note.text.isEmpty() && EveryCardFaceUp(context_)) {
      if (guidance) guidance->hide();
      told.show(note.text);
    }
  };
  // Checked once before waiting, then through WaitForProceed's callback while cards are being
  // opened.
  tellWhenAllOpen();
  const bool proceeded = co_await WaitForProceed(context_, ticket, tellWhenAllOpen);
  // The step's tidying may take the table's picture: the words are gone by then.
  if (guidance) guidance->hide();
  told.hide();
  if (proceeded) co_return true;
  // A failed wait ends opening mode, unless a newer run now owns that state.
  if (!ticket.superseded()) {
    context_.state.OpeningActive = false;
    context_.state.ManualOpening = false;
  }
  co_return false;
}

void StepRunner::endSpread() {
  AppState& state = context_.state;
  StopAllRuns(context_.run, context_.pacing());
  // With CurrentSpread at 0, right clicks on the table and the cards are ignored until another
  // spread starts.
  state.CurrentSpread = 0;
  ClearTable(context_, table_);
  context_.spread.Description1.clear();
  context_.spread.Description2.clear();
  if (context_.settings.UseStartBackground == 1) ShowPlainStartBackground(context_, table_);
  for (int i = 1; i <= kSpreadsPerPage; ++i) ShowButtonNormal(context_, *table_.stripButton(i));
  ShowButtonNormal(context_, *table_.menuButton(kStartButtonIndex));
  SetStartCaption(table_, QString());
  ShowCentredOnTable(table_, *table_.startMessage(), context_.settings.StartMessage);
}

QCoro::Task<> StepRunner::finishStep(int code, RunTicket ticket) {
  // A stopped step is left as it is, and the start button is not made ready.
  if (ticket.stopped()) co_return;
  AppState& state = context_.state;
  if (code == Code(ActionCode::OpenAll) || code == Code(ActionCode::OpenOneByOne)) {
    DeckState& deck = context_.deck;
    if (code == Code(ActionCode::OpenOneByOne)) {
      SetStartCaption(table_, QString());
      // Cards still closed are opened; the export runs only when OpenedCount then differs from the
      // position count.
      co_await OpenAllCards(context_, table_);
      if (deck.OpenedCount != context_.spread.PositionCount) ExportIfAsked(context_);
    }
    // Opening state is dropped in full: slot marks, bar texts, meaning panel and flags, and a
    // meaning card in use is taken back.
    for (int k = 1; k <= kMaxPositions; ++k) deck.SlotOpened[k] = 0;
    table_.upperBarText()->setCaption(QString());
    table_.lowerBarText()->setCaption(QString());
    table_.meaningPanel()->hide();
    state.OpeningActive = false;
    state.ManualOpening = false;
    state.MoveWhileOpening = false;
    if (state.MeaningCardInUse) TakeMeaningCard(context_, table_);
  }
  // Every step that was not stopped ends with a blank caption and the start button ready.
  SetStartCaption(table_, QString());
  ShowStartButtonReady(context_, table_);
}

void StepRunner::onPressed(TableElement element, int index, Qt::MouseButton button, QPointF) {
  const AppState& state = context_.state;
  if (element == TableElement::Table) {
    if (button == Qt::RightButton) tableStartCommand();
    // A left click on the table ends a running shuffle.
    if (button == Qt::LeftButton && state.ShuffleRunning) EndShuffle(context_, table_);
    return;
  }
  if (button != Qt::RightButton) return;
  if (element == TableElement::CardBox) {
    // Card boxes outside 1..kMaxPositions are ignored.
    if (index < 1 || index > kMaxPositions) return;
    if (context_.run.MotionBusy || state.CurrentSpread == 0) return;
    // While cards may be opened the right button turns an opened card back instead.
    if (state.OpeningActive && context_.spread.Positions[index].Excluded != 1) {
      CloseCard(context_, table_, index);
      return;
    }
    tableStartCommand();
    return;
  }
  // Right clicks on position labels, name labels and the message act like the start button.
  if (element == TableElement::PositionLabel || element == TableElement::NameLabel ||
      element == TableElement::Message) {
    tableStartCommand();
  }
}

}  // namespace quillory
