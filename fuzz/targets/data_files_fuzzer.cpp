/*
 * Hands libFuzzer's input straight to the shared data-file entry.
 */
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return quillory::fuzz::DataFilesEntry(data, size);
}
