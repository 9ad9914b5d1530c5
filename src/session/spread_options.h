#pragma once

namespace quillory {

class AppContext;

// Settings of a spread beyond its classic file, kept per spread slot (1-250) in quillory.ini beside
// TAROT.DAT, so the SP files stay as the Windows program writes them.

// Whether the table tells the user what a wait for clicks on cards or piles asks for, where no
// written message of the spread says it. On unless the spread turned it off; on for a slot outside
// 1-250 and for an unreadable file.
bool ClickGuidanceOn(const AppContext& context, int slot);
// Stores it; false when the slot is not 1-250 or the file could not be written.
bool SetClickGuidanceOn(const AppContext& context, int slot, bool on);

}  // namespace quillory
