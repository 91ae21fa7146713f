// Every record that travels on the bus. They are plain aggregates: build them with designated
// initialisers. What they carry from higher floors is only declared here, and is held so:
//
//   Ref<T>              a component or scene object, which may be destroyed at any time
//   const T*            a data asset, which lasts as long as the run
//   std::shared_ptr<T>  a plain record that several owners keep
//   Template<T>         something to instantiate; empty for none
#pragma once

#include "game/core/messages/board_messages.h"
#include "game/core/messages/economy_messages.h"
#include "game/core/messages/fight_messages.h"
#include "game/core/messages/level_messages.h"
#include "game/core/messages/presentation_messages.h"
