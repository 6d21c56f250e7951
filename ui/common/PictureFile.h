#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "engine/Texts.h"

namespace deedhold::ui {

// A picture file as read from disk: its image, or why there is none.
struct PictureFile {
  QImage Image;
  std::optional<texts::PictureProblem> Problem;
};

// Reads the picture at `path`. It is read so that no file can stall the game (see
// saves::ReadBounded), and a file or an image larger than a token or a card could need is
// refused before it is decoded, so a hostile file cannot exhaust memory.
PictureFile ReadPictureFile(const QString& path);

}  // namespace deedhold::ui
