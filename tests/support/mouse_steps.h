// Scripted input mixing keys and mouse events: clicks of either button at a
// cell (1-based column and row) and the wheel.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "host/script/script_host.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

inline MouseEvent Left(uint8_t column, uint8_t row) {
  return {MouseAction::LeftPress, column, row};
}
inline MouseEvent Right(uint8_t column, uint8_t row) {
  return {MouseAction::RightPress, column, row};
}
inline constexpr MouseEvent kWheelUp{MouseAction::WheelUp, 1, 1};
inline constexpr MouseEvent kWheelDown{MouseAction::WheelDown, 1, 1};

using Step = std::variant<PcKey, MouseEvent>;

inline void PushSteps(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (const PcKey* key = std::get_if<PcKey>(&step)) {
      ScriptPushKey(*key);
    } else {
      ScriptPushMouse(std::get<MouseEvent>(step));
    }
  }
}
