#pragma once

namespace quillory {

// The mouse pointer of the whole program: the hourglass while busy, the normal one otherwise.
void ShowBusyPointer();
void ShowNormalPointer();

}  // namespace quillory
