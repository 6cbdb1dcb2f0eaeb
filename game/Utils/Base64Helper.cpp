/*
 * Converts between bytes and Base64 text with OpenSSL's EVP functions and builds the file and
 * picture operations on that pair. Incoming text first loses its data-URL header, then goes
 * through decode, and only a complete result reaches the texture or the disk. Failures come back
 * as nullopt or false; decode itself only hands its reason to the caller, and the operations above
 * it write the log line.
 */
#include "game/Utils/Base64Helper.h"

#include <openssl/evp.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
// Whole groups of three bytes per call, so the pieces join without padding between them.
constexpr size_t kEncodeChunk = 3 * 1024 * 1024;
}  // namespace

std::string Base64Helper::encode(std::span<const uint8_t> bytes) {
  std::string out;
  // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  // The extra byte holds the terminating NUL that EVP_EncodeBlock writes after the text; the
  // returned length leaves it out.
  std::vector<unsigned char> buffer(kEncodeChunk / 3 * 4 + 1);
  for (size_t at = 0; at < bytes.size(); at += kEncodeChunk) {
    const size_t n = std::min(kEncodeChunk, bytes.size() - at);
    const int written = EVP_EncodeBlock(buffer.data(), bytes.data() + at, static_cast<int>(n));
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(written));
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64Helper::decode(std::string_view text, std::string* error) {
  auto fail = [error](const char* why) -> std::optional<std::vector<uint8_t>> {
    if (error) *error = why;
    return std::nullopt;
  };
  // OpenSSL takes the length as an int, so the limit keeps the casts below in range.
  if (text.size() > static_cast<size_t>(INT_MAX / 2)) return fail("text too long");
  std::vector<uint8_t> out(text.size() / 4 * 3 + 3 + 80);
  std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> ctx(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
  if (!ctx) return fail("out of memory");
  EVP_DecodeInit(ctx.get());
  int n = 0, tail = 0;
  // The final call writes behind the n bytes already produced, and it also rejects text that stops
  // in the middle of a group of four.
  if (EVP_DecodeUpdate(ctx.get(), out.data(), &n, reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(ctx.get(), out.data() + n, &tail) < 0)
    return fail("not valid Base64");
  // The buffer was sized by estimate, so it is cut to the bytes really written.
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

std::string_view Base64Helper::withoutHeader(std::string_view text) {
  // A comma is not in the Base64 alphabet, so text without a header passes through whole.
  const size_t comma = text.find(',');
  return comma == std::string_view::npos ? text : text.substr(comma + 1);
}

std::optional<std::string> Base64Helper::FileToBase64String(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    engine::Log::error("文件不存在: " + path);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has its fail bit set without the end-of-file bit, which is the
  // case caught here.
  if (!in && !in.eof()) {
    engine::Log::error("读取文件并转换为Base64时出错: cannot read " + path);
    return std::nullopt;
  }
  return encode(bytes);
}

bool Base64Helper::SetImageFromBase64(std::string_view text, engine::ui::Image* image, glm::vec2 maxSize) {
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = decode(withoutHeader(text), &why);
  if (!bytes || !image) {
    engine::Log::error("Base64 转换为 Image 失败: " + (bytes ? std::string("no image") : why));
    return false;
  }
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->loadImage(*bytes)) {
    engine::Log::error("无法加载图像数据，可能是不支持的格式或损坏的数据。");
    return false;
  }
  texture->setFilterMode(engine::FilterMode::Point);
  // Measured after loadImage, so that it covers the loaded picture, and before the texture pointer
  // is moved into the sprite.
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                           static_cast<float>(texture->height())};
  image->setSprite(engine::Sprite::create(std::move(texture), whole, {0.0f, 0.0f}));
  IUtils::resetImageSize(image, maxSize);
  return true;
}

bool Base64Helper::SaveBase64StringToFile(std::string_view text, const std::string& path, size_t maxBytes) {
  auto fail = [&path](const std::string& why) {
    engine::Log::error("保存文件时出错: " + why + " (" + path + ")");
    return false;
  };
  text = withoutHeader(text);
  // Refused before decoding: the decoded size is at most three quarters of the text (line breaks
  // in it get an eighth of slack).
  if (text.size() / 4 * 3 > maxBytes + maxBytes / 8 + 3)
    return fail("more than " + std::to_string(maxBytes) + " bytes");
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = decode(text, &why);
  if (!bytes) return fail(why);
  // The exact limit, needed because the early test is loose. With maxBytes 800 that test lets
  // through up to 800 + 100 + 3 = 903 estimated bytes, so 1204 characters get as far as decoding
  // and are refused here if they give more than 800.
  if (bytes->size() > maxBytes) return fail("more than " + std::to_string(maxBytes) + " bytes");
  const std::filesystem::path file(path);
  std::error_code ec;
  // A bare file name has no parent folder to make. The error code is tested instead of the return
  // value, which is also false when the folder already exists.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return fail("cannot make the folder: " + ec.message());
  const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!engine::platform::writeFileAtomically(file, data)) return fail("cannot write the file");
  Log::input().info("文件已成功保存至: " + path);
  return true;
}

}  // namespace game
