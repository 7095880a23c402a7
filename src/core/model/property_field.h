// The fields of the properties panel, as bits of a set: what a kind may
// edit is part of its row in the kind table.
#pragma once

#include <cstdint>

namespace fw::PropertyField {

constexpr uint32_t Any = 1u << 0;
constexpr uint32_t Lock = 1u << 1;
constexpr uint32_t EventProcedure = 1u << 2;
constexpr uint32_t Name = 1u << 3;
constexpr uint32_t Text = 1u << 4;
constexpr uint32_t X = 1u << 5;
constexpr uint32_t Y = 1u << 6;
constexpr uint32_t Width = 1u << 7;
constexpr uint32_t Height = 1u << 8;
constexpr uint32_t Min = 1u << 9;
constexpr uint32_t Max = 1u << 10;
constexpr uint32_t Flags = 1u << 11;
constexpr uint32_t Font = 1u << 12;  // the font list and its requester button
constexpr uint32_t ToolTip = 1u << 13;
constexpr uint32_t BalloonIcon = 1u << 14;
constexpr uint32_t BalloonTitle = 1u << 15;
constexpr uint32_t All = (1u << 16) - 1;

constexpr uint32_t Range = Min | Max;
constexpr uint32_t Balloon = BalloonIcon | BalloonTitle;
constexpr uint32_t Tips = ToolTip | Balloon;
constexpr uint32_t Position = X | Y;
constexpr uint32_t Geometry = X | Y | Width | Height;

}  // namespace fw::PropertyField
