/*
 * Loads the stored data at start-up in a fixed order under a busy pointer, and seeds the random
 * generator from the time of day. Each read's report goes to the message boxes, and loading
 * carries on whatever it says.
 */
#include "app/load_all_data.h"

#include "datafiles/log_files.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "session/app_context.h"

namespace quillory {

bool LoadAllData(AppContext& context) {
  ShowBusyPointer();
  const DataFileContext files = context.dataFiles();
  MessageBoxes& messages = context.messages;
  messages.tell(ReadSettings(files, context.settings));
  context.motion.setPreferences(LoadPreferences(context.appDir));
  static constexpr CardTextKind kKinds[] = {CardTextKind::Name, CardTextKind::Upright, CardTextKind::Reversed,
                                            CardTextKind::Common};
  for (const CardTextKind kind : kKinds) messages.tell(ReadTarotMeanings(files, kind, context.cards.Tarot));
  for (const CardTextKind kind : kKinds) messages.tell(ReadRuneMeanings(files, kind, context.cards.Rune));
  // A history save cut off by a crash is completed or undone before anything reads the logs.
  FinishHistorySwitch(files);
  if (context.settings.KeepResultLogs == 1) {
    // Log file n lands in history slot n, which is why HistoryIndex restarts at 0 below.
    for (int n = 0; n < kLogFileCount; ++n) messages.tell(ReadLog(files, n, context.history.Entries[n]));
    context.history.HistoryIndex = 0;
  }
  ShowNormalPointer();

  AppState& state = context.state;
  state.SubWindowWidth = 10650;
  state.SubWindowHeight = 7485;
  return true;
}

// Example: with r = 0.5 and t = 100 the new seed is 0.5 × 100 + 100 = 150.
void SeedRandomGenerator(RandomGenerator& random, float secondsSinceMidnight) {
  const float t = secondsSinceMidnight;
  const double r = random.next();
  random.reseed(r * t + t);
  random.next();
}

}  // namespace quillory
