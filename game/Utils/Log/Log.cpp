// Log: the default input passes every message to one engine-log output.
#include "game/Utils/Log/Log.h"

#include "engine/core/Log.h"

namespace game {

// The starting level 1 drops debug messages (0) and lets info (1) and warn (2) through.
std::atomic<int> Log::sOutputLevel{1};

void SystemLogOutput::write(int level, std::string_view message) {
  // The threshold is read on each message, so setOutputLevel takes effect at once.
  if (level < Log::outputLevel()) return;
  if (level == Log::kWarn)
    engine::Log::error(message);
  else
    engine::Log::info(message);
}

void MultipleLogOutput::write(int level, std::string_view message) {
  for (auto& output : mLogOutputs) output->write(level, message);
}

LogInput& Log::input() {
  // Built on the first call, so code that logs during static initialisation still finds a ready
  // input.
  static SimpleLogInput sInput([] {
    std::vector<std::unique_ptr<LogOutput>> outputs;
    outputs.push_back(std::make_unique<SystemLogOutput>());
    return std::make_unique<MultipleLogOutput>(std::move(outputs));
  }());
  return sInput;
}

}  // namespace game
