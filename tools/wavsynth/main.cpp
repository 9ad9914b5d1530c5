#include <QString>

#include <cstdio>

#include "write_sounds.h"

// wavsynth OUTDIR: writes the effect and action sounds into OUTDIR/WAV.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wavsynth OUTDIR\n");
    return 2;
  }
  QString error;
  if (!quillory::wavsynth::WriteSounds(QString::fromLocal8Bit(argv[1]), error)) {
    std::fprintf(stderr, "wavsynth: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
