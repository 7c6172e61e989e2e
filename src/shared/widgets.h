#pragma once

#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// The pieces that screens are made of, in the game's style. Each is a new child of `parent`.

namespace morvane {

/// Holds widgets that are placed, shown and hidden together.
Object& AddGroup(Object& parent, std::string name, const Placement& placement = Placement::Fill());
/// A full-screen group that dims what is behind it and keeps pointers from it.
Object& AddVeil(Object& parent, std::string name);

Image& AddImage(Object& parent, std::string name, std::string_view sprite, const Placement& placement,
                Image::Fit fit = Image::Fit::Inside);
/// An image moved by a controller or clip. With an empty sprite name it shows the controller's own.
Animator& AddAnimation(Object& parent, std::string name, std::string_view sprite, std::string_view controller,
                       const Placement& placement, Image::Fit fit = Image::Fit::Inside);
Text& AddText(Object& parent, std::string name, std::string text, const Placement& placement,
              const TextStyle& style = {});

/// A panel with its title on a banner.
Object& AddTitledPanel(Object& parent, std::string name, std::string title, const Placement& placement);

/// `face` is a sprite such as "ui/buttonGreen" or "ui/roundPurple".
Button& AddButton(Object& parent, std::string name, std::string_view face, const Placement& placement);
Button& AddTextButton(Object& parent, std::string name, std::string_view face, std::string label,
                      const Placement& placement);
Button& AddIconButton(Object& parent, std::string name, std::string_view face, std::string_view icon,
                      const Placement& placement);

/// A slider that only shows its value. Its fill is the child named `fillName`.
Slider& AddBar(Object& parent, std::string name, std::string fillName, const Placement& placement, float min,
               float max);
Slider& AddSlider(Object& parent, std::string name, const Placement& placement, float min, float max);
InputField& AddNickField(Object& parent, std::string name, const Placement& placement);

/// A scene object that plays the clip of its own name, or else `clip`.
AudioSource& AddSound(Scene& scene, const std::string& name, std::string_view clip = {});

}  // namespace morvane
