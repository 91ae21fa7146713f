// Sets the measurements of one run of scripts/bench beside the budgets of the architecture.
#pragma once

#include <string>

// Reads window.json, game.json, simulation.json and growth.json from the folder and returns the table.
std::string BudgetTable(const std::string& folder);
