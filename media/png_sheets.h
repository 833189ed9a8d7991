#pragma once
// PNG files of the generated pictures, for looking at them: a contact sheet of a picture set on a
// checkerboard that shows the transparent parts.

#include <string>
#include <vector>

#include "media/picture_archive_writer.h"

std::vector<uint8_t> encodePng(const RgbaPicture& picture);

// The pictures side by side in rows (at most `columns` per row), each on a checkerboard.
RgbaPicture contactSheet(const std::vector<RgbaPicture>& pictures, int32_t columns);
