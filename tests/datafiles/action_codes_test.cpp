/*
 * Checks that each ActionCode enumerator is the number whose action name the editors show. The
 * numeric value of each listed code is passed to ActionName, the first four characters of the
 * result are skipped, and the rest must equal the expected name. The count constant and the range
 * helper must also agree with the enumerators.
 */
#include <gtest/gtest.h>

#include "datafiles/action_codes.h"
#include "datafiles/action_names.h"

namespace quillory {
namespace {

// The step runner dispatches on the enumerators; a value that slipped would run another step than
// the one the editors name.
TEST(ActionCodes, EachEnumeratorIsTheCodeItsNameSays) {
  // Two reserved codes share one name, so the pairing is checked per code rather than by looking a
  // code up from its name.
  const struct {
    ActionCode code;
    const char16_t* name;
  } cases[] = {
      {ActionCode::ClearTable, u"画面クリア"},
      {ActionCode::ShowMessage, u"メッセージ表示"},
      {ActionCode::ShowDescription, u"スプレッドの説明を表示"},
      {ActionCode::LayOutCardsLabelsNames, u"スプレッド表示（カード、ラベル、名称）"},
      {ActionCode::LayOutCardsLabelsLines, u"スプレッド表示（カード、ラベル、ライン）"},
      {ActionCode::LayOutCardsNames, u"スプレッド表示（カード、名称）"},
      {ActionCode::LayOutCardsLabels, u"スプレッド表示（カード、ラベル）"},
      {ActionCode::LayOutCards, u"スプレッド表示（カード）"},
      {ActionCode::LayOutLines, u"スプレッド表示（ライン）"},
      {ActionCode::ShuffleAutomatic, u"シャッフル（自動）"},
      {ActionCode::ShuffleManual, u"シャッフル（手動）"},
      {ActionCode::ShuffleInternal, u"シャッフル（内部）"},
      {ActionCode::ReverseOrder, u"カード操作 (カードの順番を反転する）"},
      {ActionCode::SwapAroundCut, u"カード操作 (カット位置の前後を交換）"},
      {ActionCode::ReverseAroundCut, u"カード操作（カット位置の前後の順番を反転）"},
      {ActionCode::Reserved16, u"カード操作 予備"},
      {ActionCode::Reserved17, u"カード操作 予備"},
      {ActionCode::SelectSignificator, u"カード操作 (象徴札を選択)"},
      {ActionCode::ChooseTopBottom, u"カード操作（天地を選択）"},
      {ActionCode::CutTwoChooseTopBottom, u"カード操作（二つにカットして天地を選択）"},
      {ActionCode::CutThreeChooseTopBottom, u"カード操作（三つにカットして天地を選択）"},
      {ActionCode::ResetCardOrder, u"カードの順番を初期化する"},
      {ActionCode::DrawAtInterval, u"カードを引く（任意の位置を基にして等間隔）"},
      {ActionCode::DrawAtChosenPositions, u"カードを引く（すべて任意の位置）"},
      {ActionCode::DrawAtRandom, u"カードを引く（乱数で選択）"},
      {ActionCode::AllowMovingWhileOpening, u"カードを開く時にカードの移動を許可する"},
      {ActionCode::OpenAll, u"カードを開く（自動で全部）"},
      {ActionCode::OpenOneByOne, u"カードを開く（手動で一枚づつ）"},
      {ActionCode::ShowResults, u"結果一覧表示"},
      {ActionCode::ShowCardMeaning, u"カード意味表示"},
      {ActionCode::ShowMeaningCard, u"意味札を表示"},
      {ActionCode::ShowKeyCard, u"鍵札を表示"},
      {ActionCode::JumpToFirst, u"最初に戻る"},
      {ActionCode::JumpToSecond, u"最初から２番目に戻る"},
      {ActionCode::JumpToThird, u"最初から３番目に戻る"},
      {ActionCode::Pause, u"一時停止"},
      {ActionCode::EndSpread, u"スプレッド終了"},
      {ActionCode::ClearBackground, u"背景画像をクリア"},
      {ActionCode::FirstBackground, u"背景画像１を表示（BACK01.BMP）"},
      {ActionCode::LastBackground, u"背景画像１０を表示（BACK10.BMP）"},
      {ActionCode::FirstSound, u"効果音１を再生（SD01.WAV）"},
      {ActionCode::LastSound, u"効果音１０を再生（SD10.WAV）"},
  };
  for (const auto& c : cases) {
    // The code number is streamed on failure, so a mismatch shows which enumerator slipped.
    EXPECT_EQ(ActionName(Code(c.code)).mid(4), QString::fromUtf16(c.name)) << Code(c.code);
  }
  // kActionCodeCount is one past LastSound, so LastSound must stay the highest code.
  EXPECT_EQ(kActionCodeCount, Code(ActionCode::LastSound) + 1);
  // IsAction tests a code against an inclusive enumerator range: code 45 falls in the background
  // range and code 50 does not.
  EXPECT_TRUE(IsAction(45, ActionCode::FirstBackground, ActionCode::LastBackground));
  EXPECT_FALSE(IsAction(50, ActionCode::FirstBackground, ActionCode::LastBackground));
}

}  // namespace
}  // namespace quillory
