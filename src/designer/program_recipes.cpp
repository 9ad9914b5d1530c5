/*
 * Holds the fixed list of ready programs the designer offers, and turns a program problem into the
 * Japanese sentence shown for it. Each recipe pairs a name with a list of action code numbers; the
 * list is built once, on first call, and handed out by reference. ProblemText reads the spread
 * only for the deck problem, where it fills in two counts.
 */
#include "designer/program_recipes.h"

#include <QCoreApplication>

#include "datafiles/action_codes.h"

namespace quillory {
namespace {

// Turns an ActionCode into the int that ProgramRecipe::codes holds, so the table below stays
// short.
constexpr int C(ActionCode code) { return Code(code); }

}  // namespace

const std::vector<ProgramRecipe>& ProgramRecipes() {
  // The names are only marked with QT_TRANSLATE_NOOP, so they stay in Japanese here; whoever shows
  // them translates them in the "ProgramRecipes" context, as StepListEditor does.
  static const std::vector<ProgramRecipe> recipes = {
      {QString::fromUtf8(
           QT_TRANSLATE_NOOP("ProgramRecipes", "時間でシャッフル → 二つにカット → 等間隔で引く → 一枚づつ開く")),
       {C(ActionCode::ShowMessage), C(ActionCode::ShuffleAutomatic), C(ActionCode::CutTwoChooseTopBottom),
        C(ActionCode::DrawAtInterval), C(ActionCode::LayOutCardsLabelsLines), C(ActionCode::ShowCardMeaning),
        C(ActionCode::OpenOneByOne), C(ActionCode::ShowResults), C(ActionCode::Pause), C(ActionCode::EndSpread)}},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramRecipes", "手でシャッフル → 列から選んで引く → 全部開く")),
       {C(ActionCode::ShowMessage), C(ActionCode::ShuffleManual), C(ActionCode::DrawAtChosenPositions),
        C(ActionCode::LayOutCardsLabelsLines), C(ActionCode::ShowCardMeaning), C(ActionCode::OpenAll),
        C(ActionCode::ShowResults), C(ActionCode::Pause), C(ActionCode::EndSpread)}},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramRecipes", "内部でシャッフル → 乱数で引く → 全部開く")),
       {C(ActionCode::ShuffleInternal), C(ActionCode::DrawAtRandom), C(ActionCode::LayOutCardsLabels),
        C(ActionCode::ShowCardMeaning), C(ActionCode::OpenAll), C(ActionCode::ShowResults), C(ActionCode::Pause),
        C(ActionCode::EndSpread)}},
      {QString::fromUtf8(
           QT_TRANSLATE_NOOP("ProgramRecipes", "時間でシャッフル → 天地を選ぶ → 等間隔で引く → 全部開く")),
       {C(ActionCode::ShowMessage), C(ActionCode::ShuffleAutomatic), C(ActionCode::ChooseTopBottom),
        C(ActionCode::DrawAtInterval), C(ActionCode::LayOutCardsLabels), C(ActionCode::ShowCardMeaning),
        C(ActionCode::OpenAll), C(ActionCode::ShowResults), C(ActionCode::Pause), C(ActionCode::EndSpread)}},
  };
  return recipes;
}

QString ProblemText(const ProgramProblem& problem, const SpreadDef& spread) {
  switch (problem.kind) {
    case ProgramProblemKind::DeckTooSmall:
      // %1 takes the deck's card count and %2 the position count, for example 22 cards against 78
      // positions.
      return QCoreApplication::translate(
                 "ProgramProblems",
                 "デッキのカードが%1枚で、配置の%2か所より少ないため、スタートしてもすぐに止まります。")
          .arg(spread.DeckCount)
          .arg(spread.PositionCount);
    case ProgramProblemKind::NoSteps:
      return QCoreApplication::translate("ProgramProblems", "手順がありません。スタートしても画面が消えるだけです。");
    case ProgramProblemKind::UnknownCode:
      return QCoreApplication::translate("ProgramProblems", "コード%1の動作はありません。この手順は何もしません。")
          .arg(problem.code);
    case ProgramProblemKind::JumpPastEnd:
      return QCoreApplication::translate("ProgramProblems",
                                         "戻り先の手順がないため、ここでスプレッドの動作が終わります。");
  }
  // Reached only for a kind outside the four cases above, and gives an empty text.
  return {};
}

}  // namespace quillory
