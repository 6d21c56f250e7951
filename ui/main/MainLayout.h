#pragma once

#include <array>

#include "engine/Board.h"

// Where the main window's board markers and tokens stand, in twips from the top-left of
// the window's client area. The board picture is drawn to match these markers.
namespace deedhold::ui::layout {

struct TwipsPoint {
  int left = 0;
  int top = 0;
};

inline constexpr int kClientWidth = 15270;
inline constexpr int kClientHeight = 10290;

// The board picture and its ring of spaces: square corners, nine spaces of one step along
// each side between them, and on each street a colour band along its inner edge.
inline constexpr TwipsPoint kBoardAt{225, 45};
inline constexpr int kBoardSize = 9765;
inline constexpr int kBoardCorner = 1305;
inline constexpr int kBoardStep = 795;
inline constexpr int kBandDepth = 165;

inline constexpr int kMarkerWidth = 585;
inline constexpr int kMarkerHeight = 675;

// One marker per board space 0..39, and the jail cell at kJailCell.
inline constexpr std::array<TwipsPoint, kJailCell + 1> kSpaceMarkers{{
    {9090, 8775}, {7965, 9015}, {7170, 9015}, {6390, 9015}, {5610, 9015},  //
    {4830, 9015}, {4050, 9015}, {3270, 9015}, {2490, 9015}, {1710, 9015},  //
    {270, 9135},  {435, 7725},  {435, 6930},  {435, 6165},  {450, 5355},   //
    {435, 4590},  {435, 3765},  {435, 2985},  {435, 2205},  {435, 1410},   //
    {660, 375},   {1710, 165},  {2490, 165},  {3270, 165},  {4065, 165},   //
    {4860, 165},  {5625, 165},  {6360, 165},  {7170, 165},  {7950, 165},   //
    {9015, 330},  {9270, 1410}, {9285, 2190}, {9255, 2985}, {9270, 3780},  //
    {9255, 4560}, {9270, 5370}, {9255, 6150}, {9255, 6930}, {9255, 7725},  //
    {810, 8640},
}};

// The reference box beside the board, and the tokens' starting places inside it: each
// token's place in the box is its offset on every space it visits.
inline constexpr TwipsPoint kTokenBox{14610, 90};
inline constexpr int kTokenSize = 240;
inline constexpr std::array<TwipsPoint, kMaxPlayers> kTokenStarts{{
    {14775, 300}, {14610, 105}, {14940, 90}, {14610, 525},
    {14940, 525}, {14610, 300}, {14775, 90}, {14775, 525},
}};

}  // namespace deedhold::ui::layout
