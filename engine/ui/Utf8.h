// UTF-8 helpers for text layout and editing: decode to code points (invalid bytes dropped) and back.
#pragma once
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t cp);

}  // namespace engine::ui::utf8
