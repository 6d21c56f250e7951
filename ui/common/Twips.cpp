/*
 * Converts twips to logical pixels, rounded to the nearest: 22 twips gives 1, 23 gives 2.
 */
#include "ui/common/Twips.h"

#include <cmath>

namespace deedhold::ui {

int Px(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace deedhold::ui
