#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "engine/program_checks.h"

namespace quillory {

// A ready program to start a spread's program from.
struct ProgramRecipe {
  QString name;
  QList<int> codes;
};

// The recipes the designer offers, the simplest first.
const std::vector<ProgramRecipe>& ProgramRecipes();

// The problem in plain Japanese, as the designer shows it beside its step (or above the list).
QString ProblemText(const ProgramProblem& problem, const SpreadDef& spread);

}  // namespace quillory
