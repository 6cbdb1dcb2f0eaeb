// The stb implementation comes from the system's libstb; only the declarations are included.
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// Appends instead of assigning, so the result is right however many pieces the encoder delivers.
// context must be the vector whose address encodePng passes.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* p = static_cast<uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image) {
  std::vector<uint8_t> out;
  // The buffer must match exactly, since the encoder gets only a pointer and trusts the
  // dimensions: 2 x 2 with 4 channels needs 16 bytes. The cast comes first so the product is
  // computed in size_t, not int.
  if (image.empty() || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.channels) {
    Log::error("cannot encode PNG: the image is empty or its pixel buffer does not match its size");
    return out;
  }
  // A negative stride walks the bottom-first rows from the top.
  const int stride = image.width * image.channels;
  // The top row is stored last. For 4 x 3 RGBA the stride is 16, so reading starts at byte 32 and
  // steps to 16, then 0.
  const uint8_t* lastRow = image.pixels.data() + static_cast<size_t>(image.height - 1) * stride;
  if (!stbi_write_png_to_func(appendBytes, &out, image.width, image.height, image.channels, lastRow,
                              -stride)) {
    Log::error("PNG encoding failed");
    // Drops any partial output, because callers such as writePngFile take an empty vector as
    // failure.
    out.clear();
  }
  return out;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes, int channels) {
  if (channels != 3 && channels != 4) channels = 4;
  // stb takes the length as an int, so larger buffers are refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Log::error("cannot decode an image from no bytes");
    return std::nullopt;
  }
  int w = 0, h = 0, n = 0;
  const int length = static_cast<int>(bytes.size());
  // Reads only the header, so an oversized picture is refused before its pixels are decoded. When
  // the header itself is unreadable this test is skipped, and the full load below fails and
  // reports the reason.
  if (stbi_info_from_memory(bytes.data(), length, &w, &h, &n) && !imageSizeAllowed(w, h)) {
    Log::error("cannot decode image: " + std::to_string(w) + " x " + std::to_string(h) +
               " is larger than any picture the game reads");
    return std::nullopt;
  }
  // n receives the file's own channel count, but the data comes back with the requested count, so
  // the sizes below use channels.
  uint8_t* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &n, channels);
  if (!data) {
    Log::error(std::string("cannot decode image: ") +
               (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return std::nullopt;
  }
  Image img{w, h, channels, std::vector<uint8_t>(static_cast<size_t>(w) * h * channels)};
  const size_t stride = static_cast<size_t>(w) * channels;
  // With h = 3, file row 0 lands in row 2 and file row 2 in row 0.
  for (int y = 0; y < h; ++y)  // file rows are top first
    std::memcpy(&img.pixels[static_cast<size_t>(h - 1 - y) * stride], data + y * stride, stride);
  stbi_image_free(data);
  return img;
}

std::optional<Image> loadImageFile(const std::filesystem::path& path, int channels) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::error("cannot open image file '" + path.string() + "'");
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto img = decodeImage(bytes, channels);
  if (!img) Log::error("'" + path.string() + "' is not a readable image");
  return img;
}

bool writePngFile(const std::filesystem::path& path, const Image& image) {
  std::vector<uint8_t> png = encodePng(image);
  if (png.empty()) return false;
  if (platform::writeFileAtomically(path,
                                    std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
    return true;
  Log::error("cannot write the PNG '" + path.string() + "'");
  return false;
}

}  // namespace engine
