// ACBasic: one achievement goal. A goal is completed once and for good: the flag name +
// ".isCompletion" = "true" in the key-value store, read back whenever a goal is made.
// The goals' own condition flags live only as long as their manager (one scene).
//
//   class            setCompletion(c)                         removeCompletion(c)
//   ACDeepLv1..3     c = 1: complete                          nothing
//   ACSpeedLv1..3    c = 1: complete                          nothing
//   ACDeepStayLv1..3 c = 1 / 2 sets condition1 / 2;           clears condition1 / 2
//                    both set: complete
//   ACDeepBackLv1..3 c = 1 sets condition1;                   nothing
//                    c = 2: complete when condition1 is set
// Levels 2 and 3 are their level 1 class under another name.
#pragma once
#include <string>

namespace game {

class ACBasic {
 public:
  static constexpr const char* kTable = "achievement";  // language table of the display texts
  static constexpr const char* kStoredSuffix = ".isCompletion";

  int id = 0;        // the goal's slot in its manager
  std::string name;  // language key of the title, prefix of the stored flag
  bool m_isCompletion = false;

  explicit ACBasic(int id) : id(id) {}
  virtual ~ACBasic() = default;
  ACBasic(const ACBasic&) = delete;
  ACBasic& operator=(const ACBasic&) = delete;

  virtual void setCompletion(int /*condition*/) {}
  virtual void removeCompletion(int /*condition*/) {}

  int getId() const { return id; }
  // Display texts from the table "achievement"; a missing text shows its key.
  std::string getName() const;  // the title
  std::string getCondition() const;
  std::string getDescribe() const;
  bool isCompletion() const { return m_isCompletion; }
  bool loadIsCompletion() const;
  void initAchievement(const std::string& goalName);
  // Completes the goal: stored at once, then announced on the current manager's banner.
  void completion();
};

class ACDeepLv1 : public ACBasic {
 public:
  explicit ACDeepLv1(int id, const char* goalName = "deepLv1") : ACBasic(id) { initAchievement(goalName); }
  void setCompletion(int condition) override;
};
class ACDeepLv2 : public ACDeepLv1 {
 public:
  explicit ACDeepLv2(int id) : ACDeepLv1(id, "deepLv2") {}
};
class ACDeepLv3 : public ACDeepLv1 {
 public:
  explicit ACDeepLv3(int id) : ACDeepLv1(id, "deepLv3") {}
};

class ACSpeedLv1 : public ACBasic {
 public:
  explicit ACSpeedLv1(int id, const char* goalName = "speedLv1") : ACBasic(id) { initAchievement(goalName); }
  void setCompletion(int condition) override;
};
class ACSpeedLv2 : public ACSpeedLv1 {
 public:
  explicit ACSpeedLv2(int id) : ACSpeedLv1(id, "speedLv2") {}
};
class ACSpeedLv3 : public ACSpeedLv1 {
 public:
  explicit ACSpeedLv3(int id) : ACSpeedLv1(id, "speedLv3") {}
};

class ACDeepStayLv1 : public ACBasic {
 public:
  bool condition1 = false, condition2 = false;
  explicit ACDeepStayLv1(int id, const char* goalName = "deepStayLv1") : ACBasic(id) {
    initAchievement(goalName);
  }
  void setCompletion(int condition) override;
  void removeCompletion(int condition) override;
};
class ACDeepStayLv2 : public ACDeepStayLv1 {
 public:
  explicit ACDeepStayLv2(int id) : ACDeepStayLv1(id, "deepStayLv2") {}
};
class ACDeepStayLv3 : public ACDeepStayLv1 {
 public:
  explicit ACDeepStayLv3(int id) : ACDeepStayLv1(id, "deepStayLv3") {}
};

class ACDeepBackLv1 : public ACBasic {
 public:
  bool condition1 = false;
  bool condition2 = false;  // never set: the way back completes the goal at once
  explicit ACDeepBackLv1(int id, const char* goalName = "deepBackLv1") : ACBasic(id) {
    initAchievement(goalName);
  }
  void setCompletion(int condition) override;
};
class ACDeepBackLv2 : public ACDeepBackLv1 {
 public:
  explicit ACDeepBackLv2(int id) : ACDeepBackLv1(id, "deepBackLv2") {}
};
class ACDeepBackLv3 : public ACDeepBackLv1 {
 public:
  explicit ACDeepBackLv3(int id) : ACDeepBackLv1(id, "deepBackLv3") {}
};

}  // namespace game
