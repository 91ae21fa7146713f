// Sets the measurements of one run of scripts/bench beside the budgets of the architecture.
#pragma once

#include <string>

// Reads the measurements that scripts/bench has left in the folder, NAME.jsonl with a line a round, and returns the
// table of their medians.
std::string BudgetTable(const std::string& folder);
