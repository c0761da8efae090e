#pragma once

#include <array>
#include <vector>

#include "core/hub/object_singleton.hpp"

namespace farshore {

// Whether a screen is less tall than two by three.
constexpr bool isWide(Vec2 size) { return size.x * 1.5F > size.y; }

// Zooms the camera to the screen, once.
class camereSizeSetting : public Component {
 public:
  static float orthographicSizeFor(Vec2 screenSize);

 private:
  void onCreated() override;
};

// Makes the canvas of its object fit a wide screen by its height, once.
class canvasScalerCtrl : public Component {
 public:
  // Whether the screen is wide.
  bool set_CanvasSize();

 private:
  void onStarted() override { set_CanvasSize(); }

  bool isInitialize = false;
  bool returnBool = false;
};

// Makes the object a canvas that has the whole design in view on any shape of screen.
Element designCanvas(Element&& root, int order = 0);

// Fits every canvas, once, and fills the sides of a wide screen with the wings.
class CanvasScalerManager : public ObjectSingleton<CanvasScalerManager> {
 public:
  // A canvas that holds `content` in a column of the design's width, between the wings.
  static Element build(Element content);

  // Whether the screen is wide.
  bool Initialize_CanvasScalerManager();

 private:
  void onStarted() override { Initialize_CanvasScalerManager(); }

  std::vector<canvasScalerCtrl*> list_Canvas;
  std::array<Node*, 2> list_SideWing{};
  bool isInitialize = false;
  bool returnBool = false;
};

// Keeps a panel from growing taller than twice its width.
class canvasSizeControler : public Component {
 public:
  void set_CanvasSize();

 private:
  void onCreated() override { set_CanvasSize(); }
};

// Fills what a screen too tall for the main screens leaves above and below them, once: an awning
// over the kingdoms and a counter under them. It stands behind the main screens, whose backgrounds
// hide it.
class TallScreenBands : public Component {
 public:
  static Element build();

 private:
  void onCreated() override;

  // Where the main screens stand.
  Node* between = nullptr;
};

}  // namespace farshore
