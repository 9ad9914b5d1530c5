#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace quillory {

class AppContext;
struct SpreadDef;

// The skeleton description of the current spread: its name, card counts, each position that is
// read with its placement and reading rule, and its program in words. Nothing when a stop was
// requested before a position or a step's code names no action.
std::optional<QString> ComposeSpreadTemplate(const AppContext& context);
// The same for a spread that is not the current one (the designer's), named name; stopped is asked
// before each position.
std::optional<QString> ComposeSpreadTemplate(const SpreadDef& spread, const QString& name,
                                             const std::function<bool()>& stopped = {});

}  // namespace quillory
