#pragma once
// Writes 8-bit RGB pixels as a PNG file (zlib from the system; no image library needed).
#include <cstdint>
#include <string>
#include <vector>

namespace plat::desktop {

// rgb holds width*height*3 bytes, rows top to bottom. False, with the reason in *error, when
// the file cannot be written.
bool writePng(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height, std::string* error);

}  // namespace plat::desktop
