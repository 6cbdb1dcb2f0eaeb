// The stb implementation comes from the system's libstb; only the declarations are included.
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* p = static_cast<uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (image.empty() || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.channels) {
    Log::error("cannot encode PNG: the image is empty or its pixel buffer does not match its size");
    return out;
  }
  // A negative stride walks the bottom-first rows from the top.
  const int stride = image.width * image.channels;
  const uint8_t* lastRow = image.pixels.data() + static_cast<size_t>(image.height - 1) * stride;
  if (!stbi_write_png_to_func(appendBytes, &out, image.width, image.height, image.channels, lastRow,
                              -stride)) {
    Log::error("PNG encoding failed");
    out.clear();
  }
  return out;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes, int channels) {
  if (channels != 3 && channels != 4) channels = 4;
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Log::error("cannot decode an image from no bytes");
    return std::nullopt;
  }
  int w = 0, h = 0, n = 0;
  uint8_t* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, channels);
  if (!data) {
    Log::error(std::string("cannot decode image: ") +
               (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return std::nullopt;
  }
  Image img{w, h, channels, std::vector<uint8_t>(static_cast<size_t>(w) * h * channels)};
  const size_t stride = static_cast<size_t>(w) * channels;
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
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto img = decodeImage(bytes, channels);
  if (!img) Log::error("'" + path.string() + "' is not a readable image");
  return img;
}

bool writePngFile(const std::filesystem::path& path, const Image& image) {
  std::vector<uint8_t> png = encodePng(image);
  if (png.empty()) return false;
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
      Log::error("cannot write '" + tmp.string() + "'");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    Log::error("cannot move the PNG into place at '" + path.string() + "': " + ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
