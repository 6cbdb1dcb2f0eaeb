// Collects engine log lines for the lifetime of the object.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Swaps its own sink into the engine log and restores the previous one on destruction, so nested
// captures must end in reverse order; meanwhile lines are stored here and not forwarded.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view message) {
      // Copies the text, since the view need not outlive the call.
      lines_.push_back({level, std::string(message)});
    });
  }
  ~LogCapture() { engine::Log::setSink(std::move(previous_)); }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  // The level must match exactly: by default a warning holding the fragment gives false.
  bool contains(std::string_view fragment, engine::LogLevel level = engine::LogLevel::Error) const {
    for (auto& l : lines_)
      if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
  }
  int count(engine::LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
  }

 private:
  engine::Log::Sink previous_;
  std::vector<Line> lines_;
};

}  // namespace testing_support
