// IGridScrollView: a grid list over a fixed pool of maxCellCount cells built once by a factory;
// each refresh hands one item to each cell and hides the rest. One cell at a time is highlighted
// as the clicked one. IGridScrollViewCell is the base of the screens' cell classes.
#pragma once
#include <any>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace game::Vornak {

class IGridScrollView;

struct IGridScrollViewInfo {
  engine::Handle<IGridScrollView> gridScrollView;
  glm::vec2 position{0.0f};  // anchored position of the cell
  int index = 0;
  engine::Handle<engine::Transform> parent;
  std::string cellTemplate;  // template path of a cell
  glm::vec4 clickColor{1.0f};
};

class IGridScrollViewCell {
 public:
  // Instantiates the info's template under info.parent at info.position; its button clicks this cell.
  explicit IGridScrollViewCell(IGridScrollViewInfo gridScrollViewInfo);
  virtual ~IGridScrollViewCell();
  IGridScrollViewCell(const IGridScrollViewCell&) = delete;
  IGridScrollViewCell& operator=(const IGridScrollViewCell&) = delete;

  IGridScrollViewInfo gridScrollViewInfo;
  engine::Handle<engine::GameObject> cellObject;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  engine::Handle<engine::ui::Image> cellImage;
  int index = 0;
  glm::vec4 unclickColor{1.0f};
  bool isClicking = false;

  // Shows one item: the base clears isClicking and shows the cell; subclasses call it and fill in.
  virtual void setInformation(const std::any& info);
  virtual void clearInformation();  // hides the cell
  virtual void onCellClick();
  virtual void setUnClick();
  int getIndex() const { return index; }

 private:
  int clickListener_ = 0;
};

// A cell that shows items of type M: override fill.
template <class M>
class IGridScrollViewCellOf : public IGridScrollViewCell {
 public:
  using IGridScrollViewCell::IGridScrollViewCell;
  void setInformation(const std::any& info) override {
    IGridScrollViewCell::setInformation(info);
    if (const M* item = std::any_cast<M>(&info)) fill(*item);
  }
  virtual void fill(const M& item) = 0;
};

class IGridScrollView : public engine::Component {
 public:
  using CreateCellsDelegate = std::function<std::unique_ptr<IGridScrollViewCell>(const IGridScrollViewInfo&)>;

  int maxCellCount = 0;
  float cellWith = 100.0f;
  float cellHeight = 100.0f;
  int colCount = 1;  // at least 1
  std::string cellTemplate;
  glm::vec4 clickColor{1.0f, 0.85f, 0.4f, 1.0f};
  std::vector<std::unique_ptr<IGridScrollViewCell>> cellsArray;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  float rectTransformWith = 0.0f;
  IGridScrollViewCell* activiteCell = nullptr;  // one of cellsArray, which lives as long as the view
  CreateCellsDelegate OnCreateCells;
  engine::ui::UiEvent<IGridScrollViewCell*> OnCellClick;

  // Builds the pool: cell i at ((i mod colCount) x cellWith, -(i div colCount) x cellHeight).
  void initialized(CreateCellsDelegate onCreateCells);
  // Content height cellHeight x (n div colCount + 1); items past the pool are not shown.
  template <class M>
  void setInformation(const std::vector<M>& infos) {
    std::vector<std::any> items(infos.begin(), infos.end());
    setInformationAny(items);
  }
  void setInformationAny(const std::vector<std::any>& infos);
  void onCellClick(IGridScrollViewCell* cell);
  void setCellActivity(int index);
};

}  // namespace game::Vornak
