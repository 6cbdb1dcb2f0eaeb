// Document readers of the assembler scene's components, and the sea menu's way to its render
// settings panel.
#pragma once

namespace game {

void registerAssemblerComponentTypes();

}  // namespace game
