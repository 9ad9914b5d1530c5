#pragma once

#include <QString>

#include <optional>

namespace quillory {

class AppContext;

// The skeleton description of the current spread: its name, card counts, each position that is
// read with its placement and reading rule, and its program in words. Nothing when a stop was
// requested before a position or a step's code names no action.
std::optional<QString> ComposeSpreadTemplate(const AppContext& context);

}  // namespace quillory
