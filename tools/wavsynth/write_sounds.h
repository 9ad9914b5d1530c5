#pragma once

#include <QString>

namespace quillory::wavsynth {

// Writes every synthesized sound as OUTDIR/WAV/<name>, making the folders as needed. On failure
// `error` names what could not be written and the files after it are not attempted.
bool WriteSounds(const QString& outDir, QString& error);

}  // namespace quillory::wavsynth
