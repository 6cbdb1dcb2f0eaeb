// The player's settings and a few build facts, stored in "config.data" in the data folder.
#pragma once
#include <optional>
#include <string>

namespace game {

class GameSetting {
 public:
  static bool isAndroid;  // phone build (false in this desktop build): waves forced to mode 1, touch paths
  static bool isSteam;
  static std::string appDevice;
  static std::string appChannel;
  static std::string setting_path;  // filled on first use: data folder + "/config.data"
  static bool isLoaded;
  static int lang;  // 0 ENG, 1 de, 2 zh_CHS
  static std::string gameBackend;
  static bool isCreateAi;
  static bool isCreateDeep;
  static bool isChannel100Activity;
  static bool isMusicOpen;
  static bool isAssemblerShowText;
  static int waveMode;
  static int renderMode;
  static bool renderUnderwaterEffect;
  static bool renderLightbeam;
  static bool isCareer;
  static std::optional<std::string> viewAdTime;
  static bool isViewTutorial;
  // While a tutorial runs with career switched off: the player's own career setting, stored as
  // "orgIsCareer" so a game quit mid-tutorial starts next time with it again.
  static std::optional<bool> tutorialOrgIsCareer;
  static float diamonds;  // -1: not known yet

  // Loads the file when it exists, else writes the first-start values.
  static void init();
  // Reads the file once per process. A file that is not a JSON object is kept beside as
  // "config.data.bad" and the settings stay at their defaults.
  static void load();
  // Writes all keys. Loads first when nothing was loaded yet, so a stored file is never
  // replaced by first-start values.
  static void save();
  // Back to the values before any file was read (a fresh process; tests).
  static void reset();
};

}  // namespace game
