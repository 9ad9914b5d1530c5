#pragma once

#include <QString>
#include <QtGlobal>

namespace quillory {

// The sound player and the printer live in helper libraries of their own, loaded the first time
// they are used: linked into the program, Qt Multimedia (with Qt Network and the audio backend)
// and Qt Print Support would be loaded and set up at every start, before the table shows.
//
// The function named function of the helper library fileName, which lies in the helper folder
// beside the program (lib/quillory installed); nothing when the library or the function is missing.
QFunctionPointer HelperFunction(const QString& fileName, const char* function);

}  // namespace quillory
