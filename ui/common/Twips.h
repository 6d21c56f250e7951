#pragma once

#include <QRect>

namespace deedhold::ui {

// Window layouts are given in twips; Qt places widgets in logical pixels (15 twips each at
// 96 dpi), and scales those on high-density screens itself.
inline constexpr int kTwipsPerPixel = 15;

int Px(int twips);
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace deedhold::ui
