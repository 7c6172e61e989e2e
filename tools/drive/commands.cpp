/*
 * Turns lines of text into calls on a Driver and its game, and writes one line of JSON for each
 * command it reads. RunScript wraps a line in Words, and Run takes the command's arguments from it
 * one by one. Whatever goes wrong on the way is thrown, and RunScript turns it into an error
 * answer and stops. Only load, wait and tap ask the driver for frames, so a script needs one of
 * them to move the game on after the others.
 */
#include "drive/commands.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/physics/collider.h"
#include "shared/zombie/zombie.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

/// The rest of a command's line.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  // A missing word and one that does not parse as T both throw, with the expected thing named in
  // the message.
  template <class T = std::string>
  T Next(const char* expected) {
    T value{};
    if (!(stream >> value)) throw std::runtime_error(std::string("expected ") + expected);
    return value;
  }
  // Braces evaluate from left to right, so X is read before Y.
  Vec2 Point() { return {Next<float>("X"), Next<float>("Y")}; }
  // Keeps inner spaces, which lets tap, type and shot take names with several words. Gives an
  // empty string when nothing is left.
  std::string Rest() {
    std::string rest;
    std::getline(stream >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream stream;
};

// Keeps three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// One enabled collider is enough; an object without colliders is not live.
bool IsLive(const Object& object) {
  return std::ranges::any_of(object.All<Collider>(), &Collider::IsEnabled);
}

Json State(Driver& driver) {
  Json objects = Json::array(), zombies = Json::array();
  for (const auto& object : driver.CurrentScene().Objects()) {
    // Untagged objects are left out altogether, so one would be missing from the zombies as well.
    // A tagged zombie appears in both lists under the same id.
    if (object->tag == Tag::Untagged) continue;
    const double x = Rounded(object->Position().x), y = Rounded(object->Position().y);
    objects.push_back({{"id", object->id},
                       {"name", object->name},
                       {"tag", NameOf(object->tag)},
                       {"x", x},
                       {"y", y},
                       {"live", IsLive(*object)}});
    if (const auto* zombie = object->Find<Zombie>()) {
      zombies.push_back({{"id", object->id},
                         {"name", zombie->zombieName},
                         {"player", zombie->isPlayer},
                         {"level", zombie->zombieLevel},
                         {"kills", zombie->kills},
                         {"score", zombie->zombieScore},
                         {"layer", static_cast<int>(object->layer)},
                         {"x", x},
                         {"y", y},
                         {"dead", zombie->death}});
    }
  }
  return {{"scene", driver.game.SceneIndex()},
          {"clock", Rounded(driver.game.Now().count())},
          {"timeScale", Rounded(driver.game.timeScale)},
          {"buttons", driver.Buttons()},
          {"texts", driver.Texts()},
          {"sounds", driver.Sounds()},
          {"objects", objects},
          {"zombies", zombies}};
}

void Finger(Driver& driver, Words& words) {
  // These act as finger 0, while Driver::Press uses a finger number of its own, so a tap does not
  // take over a finger that is held down.
  static const std::map<std::string, void (Input::*)(int, Vec2)> actions{
      {"down", &Input::PointerDown}, {"move", &Input::PointerMove}, {"up", &Input::PointerUp}};
  const auto action = actions.find(words.Next("down, move or up"));
  if (action == actions.end()) throw std::runtime_error("expected down, move or up");
  (driver.game.input.*action->second)(0, words.Point());
}

void SwitchAutopilot(Driver& driver, Words& words) {
  const std::string setting = words.Next("on or off");
  if (setting != "on" && setting != "off") throw std::runtime_error("expected on or off");
  driver.autopilot = setting == "on";
  // The axes keep their last value until someone sets them, so without this the player would go on
  // in the autopilot's last direction.
  driver.game.input.axes = {};
}

// The id is the one that the state command reports.
void Place(Driver& driver, Words& words) {
  const auto& objects = driver.CurrentScene().Objects();
  const int id = words.Next<int>("an object's id");
  const auto found = std::ranges::find(objects, id, &Object::id);
  if (found == objects.end()) throw std::runtime_error("there is no object " + std::to_string(id));
  (*found)->SetPosition(words.Point());
}

Json Run(Driver& driver, const std::string& command, Words& words) {
  Game& game = driver.game;
  if (command == "state") return State(driver);
  if (command == "get") return {{"value", game.store.Get(Key<int>{words.Next("a key")})}};

  if (command == "load") {
    driver.Load(words.Next<int>("a scene's index"));
  } else if (command == "wait") {
    driver.Wait(Seconds(words.Next<double>("seconds")));
  } else if (command == "tap") {
    driver.Tap(words.Rest());
  } else if (command == "finger") {
    Finger(driver, words);
  } else if (command == "type") {
    driver.Type(words.Rest());
  } else if (command == "stick") {
    // Limits each axis to the range from -1 to 1, so (3, -0.5) becomes (1, -0.5). While the
    // autopilot is on, its next frame overwrites this.
    game.input.axes = Rect{}.Grown(1).Nearest(words.Point());
  } else if (command == "autopilot") {
    SwitchAutopilot(driver, words);
  } else if (command == "place") {
    Place(driver, words);
  } else if (command == "set") {
    // The key is read in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated.
    const std::string key = words.Next("a key");
    game.store.Set(Key<int>{key}, words.Next<int>("a whole number"));
  } else if (command == "shot") {
    driver.Shot(words.Rest());
  } else {
    throw std::runtime_error("unknown command");
  }
  return Json::object();
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
  const auto answer = [&](const Json& json) {
    // Text that is not valid UTF-8 would make dump throw; this handler puts replacement characters
    // in its place. The flush lets a program at the other end of a pipe read the answer before it
    // sends its next command.
    answers << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  };
  // Skipping white space first passes over blank lines, which get no answer.
  for (std::string line; std::getline(script >> std::ws, line);) {
    try {
      Words words(line);
      const Json result = Run(driver, words.Next("a command"), words);
      // The command has already run by now: "wait 1 2" waits a second and then fails.
      if (!words.Rest().empty()) throw std::runtime_error("too many words");
      answer(result);
    } catch (const std::exception& error) {
      answer({{"error", line + ": " + error.what()}});
      return false;
    }
  }
  return true;
}

}  // namespace morvane
