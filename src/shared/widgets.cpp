/*
 * Builds screen widgets in layers: AddGroup makes a placed child, AddImage puts a picture on it,
 * and the buttons, panels, sliders and fields add their parts to those. Every function returns the
 * piece that callers go on to use, and inner parts get names derived from the outer one. Since
 * `name` is moved into the new object, later code reads the name back from that object.
 */
#include "shared/widgets.h"

namespace morvane {

Object& AddGroup(Object& parent, std::string name, const Placement& placement) {
  return parent.AddChild(std::move(name)).Add<RectTransform>(placement).object;
}

// The image has no sprite, just the faded ink colour, and covers the whole parent. Without
// blocksPointer the widgets behind it would still take presses.
Object& AddVeil(Object& parent, std::string name) {
  Image& veil = AddImage(parent, std::move(name), {}, Placement::Fill());
  veil.color = colors::ink.Faded(0.6f);
  veil.object.Get<RectTransform>().blocksPointer = true;
  return veil.object;
}

Image& AddImage(Object& parent, std::string name, std::string_view sprite, const Placement& placement,
                Image::Fit fit) {
  return AddGroup(parent, std::move(name), placement).Add<Image>(sprite, fit);
}

Animator& AddAnimation(Object& parent, std::string name, std::string_view sprite, std::string_view controller,
                       const Placement& placement, Image::Fit fit) {
  return AddImage(parent, std::move(name), sprite, placement, fit).object.Add<Animator>(controller);
}

Text& AddText(Object& parent, std::string name, std::string text, const Placement& placement,
              const TextStyle& style) {
  return AddGroup(parent, std::move(name), placement).Add<Text>(std::move(text), style);
}

// Returns the panel rather than the banner, so what callers add becomes a sibling of the banner.
Object& AddTitledPanel(Object& parent, std::string name, std::string title, const Placement& placement) {
  Object& panel = AddImage(parent, std::move(name), "ui/panel", placement).object;
  // The banner is 200 narrower than its panel, within limits: a panel 700 wide gets 500, one of
  // 500 gets 380 rather than 300, and one of 900 gets 600 rather than 700.
  const Vec2 bannerSize{std::clamp(placement.size.x - 200, 380.0f, 600.0f), 100};
  Object& banner =
      AddImage(panel, panel.name + "Banner", "ui/banner", Placement::At(anchor::top, {0, -2}, bannerSize))
          .object;
  AddText(banner, panel.name + "Title", std::move(title), {{0, 0.24f}, {1, 0.92f}, {}, {-120, 0}},
          {.size = 40, .face = Typeface::Title});
  return panel;
}

Button& AddButton(Object& parent, std::string name, std::string_view face, const Placement& placement) {
  return AddImage(parent, std::move(name), face, placement).object.Add<Button>();
}

// A face has a lip along its bottom edge, so what it bears sits a little above its middle.

Button& AddTextButton(Object& parent, std::string name, std::string_view face, std::string label,
                      const Placement& placement) {
  Button& button = AddButton(parent, std::move(name), face, placement);
  // The lettering follows the button's height, so one 100 high has text of size 46. The height is
  // read from `placement`, which should therefore give one.
  AddText(button.object, button.object.name + "Text", std::move(label), {{0, 0.09f}, {1, 1}, {}, {-44, 0}},
          {.size = placement.size.y * 0.46f});
  return button;
}

Button& AddIconButton(Object& parent, std::string name, std::string_view face, std::string_view icon,
                      const Placement& placement) {
  Button& button = AddButton(parent, std::move(name), face, placement);
  // The anchors span 0.62 of the face both ways, and their vertical middle is 0.54, just above the
  // centre.
  AddImage(button.object, button.object.name + "Icon", icon, {{0.19f, 0.23f}, {0.81f, 0.85f}});
  return button;
}

namespace {

// Shared by AddBar and AddSlider. `withHandle` decides whether there is a knob and whether the
// Slider component is enabled.
Slider& AddTrack(Object& parent, std::string name, std::string fillName, const Placement& placement,
                 float thickness, float min, float max, bool withHandle) {
  Object& slider = AddGroup(parent, std::move(name), placement);
  AddImage(slider, slider.name + "Background", "ui/sliderTrack",
           {anchor::left, anchor::right, {}, {12, thickness}});
  // Starts with no width at the left end and is handed to the Slider below. It is 12 thinner than
  // the track, so a track of 34 holds a fill of 22.
  Image& fill = AddImage(slider, std::move(fillName), "ui/sliderFill",
                         {anchor::left, anchor::left, {}, {0, thickness - 12}});
  fill.color = Color::Hex(0x8fe04a);
  RectTransform* handle = nullptr;
  if (withHandle) {
    const Placement knob = Placement::At(anchor::left, {}, {56, 56});
    handle = &AddImage(slider, slider.name + "Handle", "ui/sliderHandle", knob).object.Get<RectTransform>();
    handle->blocksPointer = true;
  }
  auto& added = slider.Add<Slider>(fill.object.Get<RectTransform>(), handle, min, max);
  // A bar's Slider stays disabled, as its value is for showing and not for dragging.
  added.enabled = withHandle;
  return added;
}

}  // namespace

Slider& AddBar(Object& parent, std::string name, std::string fillName, const Placement& placement, float min,
               float max) {
  // A bar is as thick as its placement is high, whereas AddSlider uses 34 whatever the height.
  return AddTrack(parent, std::move(name), std::move(fillName), placement, placement.size.y, min, max, false);
}

Slider& AddSlider(Object& parent, std::string name, const Placement& placement, float min, float max) {
  // Has to be made before `name` is moved away in the call below.
  std::string fillName = name + "Fill";
  return AddTrack(parent, std::move(name), std::move(fillName), placement, 34, min, max, true);
}

InputField& AddNickField(Object& parent, std::string name, const Placement& placement) {
  constexpr std::size_t longestNick = 16;
  Object& field = AddImage(parent, std::move(name), "ui/field", placement).object;
  Text& label =
      AddText(field, field.name + "Text", "", Placement::Fill(16), {.size = placement.size.y * 0.48f});
  return field.Add<InputField>(label, "Type your nick", longestNick);
}

AudioSource& AddSound(Scene& scene, const std::string& name, std::string_view clip) {
  // The object's name doubles as the clip's when no clip is given.
  return scene.Create(name).Add<AudioSource>(clip.empty() ? name : clip);
}

}  // namespace morvane
