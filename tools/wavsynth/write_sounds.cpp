#include "write_sounds.h"

#include <QDir>
#include <QSaveFile>

#include "sound_recipes.h"
#include "synth.h"
#include "wav_file.h"

namespace quillory::wavsynth {

bool WriteSounds(const QString& outDir, QString& error) {
  const QString folder = QDir(outDir).filePath(QStringLiteral("WAV"));
  if (!QDir().mkpath(folder)) {
    error = QStringLiteral("cannot create folder %1").arg(folder);
    return false;
  }
  for (const SoundFile& sound : SynthesizeAllSounds()) {
    const QString path = QDir(folder).filePath(sound.name);
    // A half-written sound would still be played: the file appears only once it is whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeWav(sound.samples, kSampleRate)) < 0 || !file.commit()) {
      error = QStringLiteral("cannot write %1").arg(path);
      return false;
    }
  }
  return true;
}

}  // namespace quillory::wavsynth
