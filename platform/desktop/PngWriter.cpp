/*
 * Builds a whole PNG in memory from packed RGB rows, filtering and deflating them and wrapping the
 * result in chunks, and only then opens the file, so bad input or a failed compression leaves an
 * existing file untouched. Failures return false, with a reason when error is given.
 */
#include "platform/desktop/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat::desktop {
namespace {

// PNG numbers have their highest byte first: 258 is written as 0, 0, 1, 2.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers type and data but not the length, hence the start taken after it.
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool writePng(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        if (error) *error = "no picture to write";
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 3;
    // Each row filtered with "sub" (the difference to the pixel on the left): flat art packs well.
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgb.data() + stride * static_cast<size_t>(y);
        raw.push_back(1);
        // The first pixel has no left neighbour and is stored as it is. Differences wrap at 256:
        // 10 after 250 becomes 16.
        for (size_t i = 0; i < stride; ++i) raw.push_back(static_cast<uint8_t>(row[i] - (i >= 3 ? row[i - 3] : 0)));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        if (error) *error = "compression failed";
        return false;
    }
    // compress2 has put the real size in packedSize; the rest of the buffer must not reach the
    // chunk.
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, standard filters, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first in the test so that the file is closed even after a short write, and
    // because buffered bytes can still fail here.
    if (std::fclose(f) != 0 || !ok) {
        if (error) *error = "the file could not be written whole";
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace plat::desktop
