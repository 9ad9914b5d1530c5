#pragma once

#include <cstddef>
#include <cstdint>

namespace quillory::fuzz {

// Each entry drives the program's own code with arbitrary bytes and aborts when a property the code
// promises does not hold; the libFuzzer targets and the regression test share them. All return 0.

// The decoded bytes through ParseFields, and field lists through PackFields and back.
int FieldsEntry(const uint8_t* data, size_t size);

// The first byte picks a data-file reader (and its file number or kind); the rest is the file.
int DataFilesEntry(const uint8_t* data, size_t size);

// The decoded bytes as a history record through ParseResultRecord.
int ResultRecordEntry(const uint8_t* data, size_t size);

// The bytes through DecodeCp932, and both ways round.
int Cp932Entry(const uint8_t* data, size_t size);

}  // namespace quillory::fuzz
