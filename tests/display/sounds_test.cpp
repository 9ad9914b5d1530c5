/*
 * Tests for the sound helpers, run through a table fixture that records which files were played
 * and how long its pacing object slept. Each test writes WAV files of a chosen length into the
 * fixture's directory. It then plays effects by number and mode, and action sounds by number, and
 * checks the played paths and the total sleep.
 */
#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "display/sounds.h"
#include "support/table_fixture.h"
#include "support/wav_bytes.h"

namespace quillory {
namespace {

using std::chrono::milliseconds;
using testing::Wav;

class Sounds : public testing::TableFixture {
 protected:
  // Blocks until the coroutine from PlayEffectSound finishes, so every check sees the effect
  // already played and any sleep already counted.
  void effect(int n, int mode) { QCoro::waitFor(PlayEffectSound(context, n, mode)); }
  void action(int n) { QCoro::waitFor(PlayActionSound(context, n)); }
};

TEST_F(Sounds, EffectsPlayOnlyWithCardMotionButActionSoundsAlways) {
  dir.writeBytes(QStringLiteral("WAV/EF01.WAV"), Wav(250));
  dir.writeBytes(QStringLiteral("WAV/SD07.WAV"), Wav(400));

  // With card motion off, effect sounds are skipped but action sounds still play.
  context.settings.ShowCardMotion = 0;
  effect(1, 0);
  EXPECT_TRUE(sounds->played.isEmpty());
  action(7);
  EXPECT_EQ(sounds->played, QStringList{dir.path(QStringLiteral("WAV/SD07.WAV"))});
  // The action sound waits for its full 400 ms length.
  EXPECT_EQ(pacing->slept, milliseconds(400));

  context.settings.ShowCardMotion = 1;
  effect(1, 0);
  EXPECT_EQ(sounds->played.last(), dir.path(QStringLiteral("WAV/EF01.WAV")));
  // 400 ms from the action plus 250 ms from this effect: the sleep total keeps adding up across
  // calls.
  EXPECT_EQ(pacing->slept, milliseconds(650));
}

TEST_F(Sounds, AWaitingEffectWaitsItsLengthAndAnAsyncOneDoesNot) {
  context.settings.ShowCardMotion = 1;
  dir.writeBytes(QStringLiteral("WAV/EF03.WAV"), Wav(320));

  // Mode 1 plays the sound without sleeping. Mode 0 then sleeps for its 320 ms length.
  effect(3, 1);
  EXPECT_EQ(sounds->played.size(), 1);
  EXPECT_EQ(pacing->slept, milliseconds(0));

  effect(3, 0);
  EXPECT_EQ(sounds->played.size(), 2);
  EXPECT_EQ(pacing->slept, milliseconds(320));

  effect(3, 2);
  EXPECT_EQ(sounds->played.size(), 2) << "a mode other than 0 and 1 plays nothing";
}

TEST_F(Sounds, MissingAndEmptyFilesAreSkippedAndUnreadableOnesPlayWithoutWaiting) {
  context.settings.ShowCardMotion = 1;
  // One file is empty and one holds bytes that are not a sound. EF02 is never written, so effect 2
  // finds no file.
  dir.writeBytes(QStringLiteral("WAV/SD05.WAV"), QByteArray());
  dir.writeBytes(QStringLiteral("WAV/SD06.WAV"), QByteArray("not a sound"));

  action(5);
  effect(2, 0);
  EXPECT_TRUE(sounds->played.isEmpty());
  // Neither skip shows a message to the user.
  EXPECT_TRUE(messages.shown.isEmpty());

  action(6);
  EXPECT_EQ(sounds->played, QStringList{dir.path(QStringLiteral("WAV/SD06.WAV"))});
  // The unreadable file is still handed to the player, but no time is slept for it.
  EXPECT_EQ(pacing->slept, milliseconds(0));
}

TEST_F(Sounds, TheNumberIsWrittenWithTwoDigitsAndTheNameInAnyCase) {
  context.settings.ShowCardMotion = 1;
  dir.writeBytes(QStringLiteral("WAV/SD10.WAV"), Wav(10));
  // The lower-case ef02.wav is found for effect 2. EF2.WAV, which lacks the leading zero, is never
  // played.
  dir.writeBytes(QStringLiteral("WAV/ef02.wav"), Wav(10));
  dir.writeBytes(QStringLiteral("WAV/EF2.WAV"), Wav(10));

  action(10);
  effect(2, 1);
  EXPECT_EQ(sounds->played,
            (QStringList{dir.path(QStringLiteral("WAV/SD10.WAV")), dir.path(QStringLiteral("WAV/ef02.wav"))}));
}

}  // namespace
}  // namespace quillory
