// How game code reports to analytics. With analytics switched off, nothing happens.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/services/vendors/analytics_vendors.h"

namespace QuorvaleSDK::CommonEvents {

// Levels count from 1. A blank id stands for the level's number.
void NotifyLevelStart(int level, const std::string& levelId = {}, const EventParams& data = {});
void NotifyLevelContinue(int level, const std::string& levelId = {}, const EventParams& data = {});
void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const EventParams& data = {});

void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber = {}, const EventParams& data = {});
void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                      std::optional<int> levelNumber = {}, const EventParams& data = {});

// These go out with the next heartbeat. A blank name is ignored.
void AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter);
void AddCurrencyIncome(const std::string& name, float value);
void AddCurrencyExpense(const std::string& name, float value);
void SetGameSpecificAction(const std::string& action, int count);

}  // namespace QuorvaleSDK::CommonEvents
