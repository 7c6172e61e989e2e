/*
 * Reads atlases on demand and turns their TOML entries into sprites. Find takes the atlas from the
 * name, reads its index on the first request and then looks the sprite up; both forms of Get build
 * on it and turn a null into an error. Pages are read before sprites, because the sprites' parts
 * point into them. The containers keep their elements in place as they grow, which those pointers
 * rely on.
 */
#include "platform/drawing/art.h"

namespace morvane {
namespace {

/// [x, y, width, height]
Rect ReadRect(const Data& data) {
  // The box's second corner holds the width and height here: [10, 20, 30, 40] becomes the Rect
  // from {10, 20} to {40, 60}.
  const Rect values = data.Box();
  return {values.min, values.min + values.max};
}

Sprite ReadSprite(const Data& data, std::deque<Page>& pages) {
  Sprite sprite{
      {}, ReadRect(data["frame"]), data["unit"].Number(), data["origin"].Point(), data["slice"].Number(), {}};
  const auto parts = data["parts"].Items();
  for (const Data& part : parts) {
    const std::string& parentName = part["parent"].Text();
    // Parents are looked up by name within the same sprite. An empty or unknown name leaves the
    // part without a parent, stored as -1.
    const auto parent = std::ranges::find_if(
        parts, [&](const Data& other) { return !parentName.empty() && other["name"].Text() == parentName; });
    const int page = part["page"].Int();
    // Has to come before the index is used below to take the page's address.
    if (page < 0 || page >= std::ssize(pages)) part.Fail("expected one of the atlas's pages");
    sprite.parts.push_back({part["name"].Text(),
                            parent == parts.end() ? -1 : static_cast<int>(parent - parts.begin()),
                            &pages[page], ReadRect(part["texels"]), ReadRect(part["box"]),
                            part["pivot"].Point(), part["tinted"].Bool(), part["alpha"].Number()});
  }
  return sprite;
}

}  // namespace

const Sprite* Art::Find(std::string_view name) {
  // Without a slash, find gives npos and the whole name is taken as the atlas.
  const std::string_view atlasName = name.substr(0, name.find('/'));
  auto atlas = atlases.find(atlasName);
  if (atlas == atlases.end()) {
    // The entry is made before reading, so an atlas that has no file is remembered as empty and
    // not looked for again.
    atlas = atlases.try_emplace(std::string(atlasName)).first;
    Read(atlas->first, atlas->second);
  }
  const auto sprite = atlas->second.sprites.find(name);
  return sprite == atlas->second.sprites.end() ? nullptr : &sprite->second;
}

const Sprite& Art::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite)
    throw std::runtime_error("there is no sprite \"" + std::string(name) + "\" in " + folder.string());
  return *sprite;
}

const Sprite& Art::Get(const Data& name) {
  const Sprite* sprite = Find(name.Text());
  if (!sprite) name.Fail("there is no sprite \"" + name.Text() + "\"");
  return *sprite;
}

void Art::Read(const std::string& name, Atlas& atlas) const {
  const auto file = folder / (name + ".toml");
  if (!exists(file)) return;
  const Data index = Data::Load(file);

  const auto sizes = index["pages"].Items();
  for (std::size_t number = 0; number < sizes.size(); ++number) {
    const bool alone = index["alone"].Items(sizes.size())[number].Bool();
    int level = 0;
    for (Texture& texture : atlas.pages.emplace_back()) {
      // Each level halves the size: a page 2048 wide is 1024 at level 1.
      texture.width = sizes[number].Items(2)[0].Int() >> level;
      texture.height = sizes[number].Items(2)[1].Int() >> level;
      texture.file = folder / (name + "-" + std::to_string(number) + "-" + std::to_string(level) + ".png");
      if (!alone) {
        // Points to the shared list, not a copy, so this texture also sees companions that later
        // pages add at the same level.
        texture.companions = &atlas.loadedTogether[level];
        atlas.loadedTogether[level].push_back(&texture);
      }
      ++level;
    }
  }
  for (const Data& entry : index.EntriesOf("sprites")) {
    const std::string fullName = name + "/" + entry.Key();
    (atlas.sprites[fullName] = ReadSprite(entry, atlas.pages)).name = fullName;
  }
}

}  // namespace morvane
