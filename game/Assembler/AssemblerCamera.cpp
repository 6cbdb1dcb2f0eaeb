/*
 * Moves the camera rig from input read once per frame in update(). The stick and the mouse both
 * turn it about center, which is taken afresh from the selection on each turning frame. The
 * two-finger drag and the mouse turn share lastPonitPos as the previous pointer position, the
 * first in raw pointer units and the second in canvas units, so it has to go back to zero between
 * gestures.
 */
#include "game/Assembler/AssemblerCamera.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Assembler/AssemblerPCInput.h"
#include "game/Assembler/IRT.h"
#include "game/GameSetting.h"
#include "game/Utils/IUtils.h"

namespace game {

float AssemblerCamera::canvasW = 960.0f;

using engine::Input;

void AssemblerCamera::start() {
  // A camera already set is kept. Without a "Canvas" or its scaler, canvasW stays at 960.
  if (!camera3D) camera3D = gameObject()->getComponent<engine::Camera>();
  if (engine::GameObject* canvas = engine::Runtime::current().findObject("Canvas"))
    if (auto* scaler = canvas->getComponent<engine::ui::CanvasScaler>())
      canvasW = scaler->referenceResolution().x;
}

glm::vec3 AssemblerCamera::selectionCenter() {
  // A missing selection and an empty one both give the origin, so turning still has a pivot.
  if (!IRT::Selection) return glm::vec3(0.0f);
  const std::vector<engine::GameObject*> selected = IRT::Selection->objectArray();
  return selected.empty() ? glm::vec3(0.0f) : IUtils::GetCenterOfObjects(selected);
}

void AssemblerCamera::update() {
  engine::Transform* rig = transform();
  if (const Vornak::IJoystick* stick = joystick.get(); stick && stick->isPointed) {
    center = selectionCenter();
    rig->rotateAround(center, {0, 1, 0}, stick->x * 3.0f);
    rig->rotateAround(center, rig->right(), stick->y * -3.0f);
  }

  const glm::vec3 pointer(Input::mousePosition(), 0.0f);
  if (Input::touchCount() == 2 && Input::getMouseButton(0)) {
    // The first frame of a drag only stores the pointer, so the camera does not jump. After that,
    // 50 to the right moves the camera by -0.5 along its own x axis, and the view seems to follow
    // the fingers.
    if (lastPonitPos == glm::vec3(0.0f)) lastPonitPos = pointer;
    if (engine::Camera* cam = camera3D.get())
      cam->transform()->translate((pointer - lastPonitPos) * -0.01f, engine::Space::Self);
    lastPonitPos = pointer;
  }
  if (Input::getMouseButtonUp(0)) lastPonitPos = glm::vec3(0.0f);

  if (GameSetting::isAndroid) return;
  const bool keys = !AssemblerPCInput::isTyping();
  // While text is being typed both axes are 0. With opposite keys held, D wins over A and W over
  // S.
  horizontal = keys && Input::getKey("d") ? 1.0f : keys && Input::getKey("a") ? -1.0f : 0.0f;
  vertical = keys && Input::getKey("w") ? 1.0f : keys && Input::getKey("s") ? -1.0f : 0.0f;
  rig->translate(glm::vec3(horizontal, vertical, 0.0f) * engine::Time::deltaTime() * speed * 5.0f,
                 engine::Space::Self);
  rig->translate({0.0f, 0.0f, 3.0f * Input::getAxis("Mouse ScrollWheel")}, engine::Space::Self);

  const bool turning = Input::getMouseButton(1) || Input::getMouseButton(2);
  // The left button rules turning out, as it belongs to the drag above, which stores other units
  // in lastPonitPos.
  if (turning && !Input::getMouseButton(0) && !IUtils::isPointGUI()) {
    center = selectionCenter();
    moveX();
    moveY();
  }
  // Skipped while the left button is held; its own release clears the position above.
  if ((Input::getMouseButtonUp(1) || Input::getMouseButtonUp(2)) && !Input::getMouseButton(0))
    lastPonitPos = glm::vec3(0.0f);
}

void AssemblerCamera::moveX() {
  const float p = IUtils::reviseMousePos(glm::vec3(Input::mousePosition(), 0.0f), canvasW).x;
  if (lastPonitPos.x == 0.0f) lastPonitPos.x = p;
  // At speed 1, a move of 50 canvas units turns the rig by 10.
  transform()->rotateAround(center, {0, 1, 0}, speed * (p - lastPonitPos.x) * 0.2f);
  lastPonitPos.x = p;
}

void AssemblerCamera::moveY() {
  const float p = IUtils::reviseMousePos(glm::vec3(Input::mousePosition(), 0.0f), canvasW).y;
  if (lastPonitPos.y == 0.0f) lastPonitPos.y = p;
  // The right axis is read after moveX() has turned the rig, so the tilt follows the new heading.
  transform()->rotateAround(center, transform()->right(), speed * (p - lastPonitPos.y) * -0.2f);
  lastPonitPos.y = p;
}

}  // namespace game
