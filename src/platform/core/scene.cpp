/*
 * Owns the objects and runs their callbacks in rounds, by physics step and by frame. Both rounds
 * start new components first, then run the hooks, and end by removing what was destroyed.
 * Additions wait in a queue and removals wait for the end, so the lists of components keep still
 * while Run walks them.
 */
#include "platform/core/scene.h"

#include <utility>

#include "platform/drawing/follow_camera.h"
#include "platform/drawing/renderer.h"
#include "platform/game.h"
#include "platform/physics/physics.h"
#include "platform/ui/rect_transform.h"

namespace morvane {

Scene::Scene(Game& game) : game(game), physics(std::make_unique<Physics>()) {
  canvas = &Create("Canvas");
  canvas->Add<RectTransform>(Placement::Fill());
}

// Children were created after their parents, so removing from the back lets a child still reach
// its parent as it goes.
Scene::~Scene() {
  while (!objects.empty()) objects.pop_back();
}

Object& Scene::Create(std::string name, Vec2 position, Object* parent) {
  return *objects.emplace_back(std::make_unique<Object>(*this, nextId++, std::move(name), parent, position));
}

Object* Scene::Find(std::string_view name) const {
  for (const auto& object : objects) {
    // A destroyed object stays in the list until the round ends, so it has to be passed over here.
    // Among equal names the oldest object wins.
    if (object->name == name && !object->destroyed) return object.get();
  }
  return nullptr;
}

Object& Scene::Get(std::string_view name) const {
  Object* found = Find(name);
  if (!found) throw std::runtime_error("the scene has no object \"" + std::string(name) + "\"");
  return *found;
}

std::vector<Object*> Scene::WithTag(Tag tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects) {
    if (object->tag == tag && !object->destroyed) found.push_back(object.get());
  }
  return found;
}

void Scene::Step() {
  StartNewComponents();
  // Counted before the hooks run, so that moves in this step carry the number that DrawnPosition
  // compares with afterwards.
  ++steps;
  stepping = true;
  Run(stepped, &Component::OnStep);
  physics->Step();
  if (camera) camera->Follow();
  stepping = false;
  RemoveDestroyed();
}

void Scene::Frame() {
  StartNewComponents();
  calls.Run(game.Now());
  // A delayed call may have added components. Starting them now gives them their OnFrame in this
  // same frame.
  StartNewComponents();
  Run(framed, &Component::OnFrame);
  StartNewComponents();  // nothing is drawn before it has started
  RemoveDestroyed();
}

void Scene::Run(const std::vector<Component*>& components, void (Component::*hook)()) {
  for (Component* component : components) {
    // An earlier hook in this loop may have destroyed the object of a later component, so the mark
    // is read again for each one.
    if (component->enabled && !(anyDestroyed && component->object.destroyed)) (component->*hook)();
  }
}

void Scene::StartNewComponents() {
  while (!unstarted.empty()) {
    // OnStart may add components. Taking the batch out first keeps this loop valid, and the outer
    // loop picks up the additions.
    for (const auto& [component, frame, step] : std::exchange(unstarted, {})) {
      if (component->object.destroyed) continue;
      if (frame) framed.push_back(component);
      if (step) stepped.push_back(component);
      component->OnStart();
    }
  }
}

// Ending contacts can destroy further objects, which raises the flag again, so that repeats until
// a pass leaves it down. The lists of plain pointers are purged next, while the objects they look
// into still exist.
void Scene::RemoveDestroyed() {
  if (!anyDestroyed) return;
  while (std::exchange(anyDestroyed, false)) physics->EndContactsOfDestroyed();

  const auto goes = [](const Component* component) { return component->object.destroyed; };
  std::erase_if(framed, goes);
  std::erase_if(stepped, goes);
  std::erase_if(renderers, goes);
  std::erase_if(unstarted, [&](const Unstarted& entry) { return goes(entry.component); });
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    // Going backwards frees children before parents. The emptied slots stay until the walk is
    // over.
    if ((*object)->destroyed) object->reset();
  }
  std::erase(objects, nullptr);
}

void Scene::DrawWorld(DrawList& list, float between) const {
  if (!camera) return;
  const View view = camera->ViewAt(between, list.Size());
  list.background = camera->background;
  for (const Renderer* renderer : renderers) {
    if (!renderer->enabled || !renderer->object.IsShown()) continue;
    list.order = static_cast<float>(renderer->sortingOrder);
    renderer->Draw(list, view);
  }
}

}  // namespace morvane
