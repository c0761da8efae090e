#include "platform/scene/stage.hpp"

#include <stdexcept>
#include <utility>

#include "platform/motion/routine.hpp"
#include "platform/support/log.hpp"

// Callbacks add to the lists that are being walked here, so the loops go by index.
// NOLINTBEGIN(modernize-loop-convert)

namespace platform {

Stage::Stage() { root_.shownInTree_ = true; }

void Stage::report(const std::exception& error) { logError(error.what()); }

void Stage::announce(const std::vector<Node*>& changed) {
  for (Node* node : changed) {
    for (std::size_t i = 0; i < node->components_.size(); ++i) announce(*node->components_[i]);
  }
}

// An earlier callback may already have shown or hidden the object again, so this goes by what the
// component was last told, and not by what changed.
void Stage::announce(Component& component) {
  if (component.isShownInTree() && !std::exchange(component.created_, true)) {
    guarded([&] { component.onCreated(); });
  }
  if (!component.isShownInTree()) routines().stopAllOf(component);
  if (component.toldShown_ == component.isShownInTree()) return;

  component.toldShown_ = !component.toldShown_;
  if (!component.toldShown_) return guarded([&] { component.onHidden(); });
  if (component.wantsUpdates_ && !std::exchange(component.scheduled_, true)) {
    updating_.emplace_back(&component);
  }
  guarded([&] { component.onShown(); });
}

void Stage::update(float frameTime) {
  frameTime_ = frameTime;
  for (std::size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].get();
    if (component && component->toldShown_ && !std::exchange(component->started_, true)) {
      guarded([&] { component->onStarted(); });
    }
  }
  for (std::size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].get();
    if (component && component->toldShown_ && component->started_) {
      guarded([&] { component->onUpdate(frameTime); });
    }
  }
  std::erase_if(updating_, [](const Handle<Component>& component) {
    if (!component) return true;
    component->scheduled_ = component->toldShown_ && component->wantsUpdates_;
    return !component->scheduled_;
  });
}

void Stage::endFrame() {
  destroyDoomed();
  advanceSceneLoad();
}

void Stage::destroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Node* node = doomed_[i].get();
    if (!node) continue;
    node->hide();
    tellDestroyed(*node);
    node->detach();
  }
  doomed_.clear();
}

void Stage::tellDestroyed(Node& node) {
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    Component& component = *node.components_[i];
    if (component.created_) guarded([&] { component.onDestroyed(); });
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) tellDestroyed(*node.children_[i]);
}

void Stage::registerScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void Stage::loadScene(const std::string& name) { activate({name, build(name)}); }

SceneLoad& Stage::loadSceneInBackground(const std::string& name) {
  incoming_ = IncomingScene{name, nullptr};
  return load_ = {};
}

void Stage::keepAcrossScenes(Node& node) {
  Node* top = &node;
  while (top->parent_ && top->parent_->parent_) top = top->parent_;
  top->survivesScenes_ = true;
}

void Stage::advanceSceneLoad() {
  if (!incoming_) return;
  if (load_.progress == 0) {
    // One frame goes by first, so that whoever asked can show that loading has begun.
    load_.progress = SceneLoad::kLoaded / 3;
  } else if (!incoming_->built) {
    incoming_->built = build(incoming_->name);
    load_.progress = SceneLoad::kLoaded;
  } else if (load_.allowActivation) {
    load_.progress = 1;
    load_.isDone = true;
    activate(*std::exchange(incoming_, std::nullopt));
  }
}

std::unique_ptr<Node> Stage::build(const std::string& name) const {
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) throw std::out_of_range("There is no scene \"" + name + '"');
  auto scene = std::make_unique<Node>();
  builder->second(*scene);
  return scene;
}

void Stage::activate(IncomingScene scene) {
  for (const auto& top : root_.children_) {
    if (!top->survivesScenes_) top->destroy();
  }
  destroyDoomed();
  sceneName_ = std::move(scene.name);

  // The whole scene stands in the tree before any of it is told, so all of it can be looked up.
  std::vector<Node*> changed;
  for (auto& top : scene.built->children_) {
    top->parent_ = &root_;
    root_.children_.emplace_back(std::move(top))->collectChanged(changed);
  }
  announce(changed);
}

}  // namespace platform

// NOLINTEND(modernize-loop-convert)
