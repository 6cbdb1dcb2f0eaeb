// What the science panel asks of the career regions the submarine is in: a depth-layered area
// and a science spot. The career's Area and SciArea components implement these and report their
// enter and exit to ScientificSelector; the panel holds them by handle, so a region whose object
// is gone reads as none.
#pragma once
#include <string>

namespace game {

// A science spot: a fixed value and one collected flag per science id, no depth layers.
class IScienceSpot {
 public:
  virtual ~IScienceSpot() = default;
  virtual std::string GetName() const = 0;      // the spot's key: object name and suffix
  virtual std::string GetLangName() const = 0;  // what the player reads
  virtual float getBaseSicPoint() const = 0;
  virtual bool getIsCollectedScientific(int csId) const = 0;
  virtual void addCollectedScientificLayered(int csId, int layered) = 0;
};

// A depth-layered area: its science value at the current layer and one flag per id and layer.
class IScienceArea {
 public:
  virtual ~IScienceArea() = default;
  virtual std::string getAreaName() const = 0;  // the area's key: its object name
  virtual std::string getLangName() const = 0;
  virtual std::string getLayeredName() const = 0;  // the current layer, as the player reads it
  virtual float getLayeredScientific() const = 0;
  virtual int getStayLayered() const = 0;
  virtual bool getIsCollectedScientific(int csId) const = 0;  // at the current layer
  virtual void addCollectedScientificLayered(int csId) = 0;   // at the current layer
};

}  // namespace game
